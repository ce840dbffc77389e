#pragma once

#include "IRepositorioVAXOXML.h"

#include "model/Declaracao.h"
#include "model/IRepositorioDeclaracao.h"

#include <QDomDocument>
#include <array>
#include <memory>

// The XML store of the data folder: the register "declaracoes.xml" and, per
// declaration, a folder named by its CPF holding its DEC, GC and VC
// documents. It keeps one declaration open at a time, owns its documents and
// its declaration object, and writes every file through the safe-save
// helper, so a crash mid-write leaves the previous file whole.
class RepositorioVAXOXML : public IRepositorioDeclaracao, public IRepositorioVAXOXML {
public:
    // The store's namespace: the path "/declaracao" on a host of our own.
    static inline const QString kNamespace = QStringLiteral("http://www.vaxo2003.org/declaracao");
    static inline const QString kArquivoRegistro = QStringLiteral("declaracoes.xml");

    // Opens the register of the data folder, reconciling it with the
    // declaration folders, or rebuilding it when it is missing or damaged.
    explicit RepositorioVAXOXML(const QString& dirDados);
    ~RepositorioVAXOXML() override;

    // IRepositorioDeclaracao
    void salvarDeclaracao(const IdDeclaracao& id) override;
    bool existeDeclaracao(const IdDeclaracao& id) override;
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override;
    std::shared_ptr<IIteratorIdDeclaracao> listarIdDeclaracoes() override;
    IdDeclaracaoPtr obterIdDeclaracao(const QString& identificador) override;
    void fecharDeclaracao() override;
    void excluirDeclaracao(const IdDeclaracao& id) override;
    void setCadastros(const CadastrosDeclaracao& cadastros) override { cadastros_ = cadastros; }

    // IRepositorioVAXOXML
    bool isDeclaracaoAtual(const IdDeclaracao& id) const override;
    void abrirDeclaracao(const IdDeclaracao& id) override;
    QDomDocument& getDocDeclaracao() override { return dec_; }
    QDomDocument& getDocGanhosCapital() override { return gc_; }
    QDomDocument& getDocVariacaoCambial() override { return vc_; }
    const QString& getNamespace() const override { return kNamespace; }
    const IdDeclaracao* getIdDeclaracaoAtual() const override { return aberta_.get(); }
    QString getDonoCache(int codigo) const override;
    void setDonoCache(const IdDeclaracao* id, int codigo) override;
    void salvarArquivoDeclaracao() override;
    void salvarArquivoGanhosCapital() override;
    void salvarArquivoVariacaoCambial() override;

    // Takes over the declaration of that identifier from another data
    // folder: its three documents, each checked to load, are copied in
    // through the safe-save helper over any of the same identifier, and the
    // register takes the identity the copied DEC file holds. The open
    // declaration is written and forgotten first. Raises
    // ERepositorioXMLError, leaving this folder's declaration as it was, when
    // a document of the other folder is missing or damaged.
    void adotarDeclaracao(const QString& dirDadosOrigem, const QString& identificador);

    const QString& getDirDados() const { return dir_; }
    // The files of a declaration; empty for an identifier that may not name a folder.
    QString caminhoDec(const QString& identificador) const;
    QString caminhoGC(const QString& identificador) const;
    QString caminhoVC(const QString& identificador) const;

private:
    void abrirRegistro();
    void reconciliarRegistro();
    void reconstruirRegistro();
    void salvarRegistro();
    // The identifiers of the declaration folders of the data folder.
    QStringList identificadoresDasPastas() const;
    // The identity element inside a declaration's own DEC file; null on failure.
    QDomElement identidadeDoArquivo(const QString& identificador) const;
    void substituirNoRegistro(const IdDeclaracao& id);

    void escreverNovosDocumentos(const IdDeclaracao& id);
    void salvarAbertos();
    // Forgets the open and retrieved declarations and every cache mark.
    void esquecer();
    void gravar(const QDomDocument& documento, const QString& caminho, const QString& mensagem) const;

    QString dir_;
    QDomDocument registro_;
    QDomDocument dec_;
    QDomDocument gc_;
    QDomDocument vc_;
    QString caminhoDec_;
    QString caminhoGC_;
    QString caminhoVC_;
    IdDeclaracaoPtr aberta_;
    IdDeclaracaoPtr recuperada_;
    std::unique_ptr<Declaracao> declaracao_;
    std::array<QString, 30> marcas_;
    CadastrosDeclaracao cadastros_;
};
