#pragma once

#include "DocumentoFichasXML.h"
#include "IRepositorioVAXOXML.h"

#include "model/Declaracao.h"
#include "model/IRepositorioDeclaracao.h"

#include <QDomDocument>
#include <QMap>
#include <array>
#include <memory>
#include <vector>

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

    // How a copy of the program opens the folder: to write it; to read it
    // alone (a save another run left half done is finished, nothing else is
    // written); or to read it beside a copy that writes it (nothing at all
    // is written, not even the folder made).
    enum class Abertura { kGravacao, kLeitura, kLeituraAoLadoDeOutraCopia };

    // Opens the register of the data folder, reconciling it with the
    // declaration folders, or rebuilding it when it is missing or damaged.
    // Opened to read, every change stays in memory: gravarPendentes writes
    // nothing.
    explicit RepositorioVAXOXML(const QString& dirDados, Abertura abertura = Abertura::kGravacao);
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
    QDomDocument& getDocDeclaracao() override { return dec_.documento(); }
    QDomDocument& getDocDeclaracaoParaFicha(const QString& ficha) override { return dec_.documentoCom(ficha); }
    bool temFichaDeclaracao(const QString& ficha) override { return dec_.tem(ficha); }
    bool lerItensFichaDeclaracao(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler) override
    {
        return dec_.lerItens(ficha, ler);
    }
    bool lerFichaTextoDeclaracao(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler) override
    {
        return dec_.lerFicha(ficha, ler);
    }
    bool lerFilhoFichaDeclaracao(const QString& ficha, const QString& filho,
                                 const std::function<void(const ElementoTextoXML&)>& ler) override
    {
        return dec_.lerFilho(ficha, filho, ler);
    }
    bool lerNomesFilhosFichaDeclaracao(const QString& ficha, QStringList& nomes) override
    {
        return dec_.nomesFilhos(ficha, nomes);
    }
    void substituirFichaDeclaracao(const QString& ficha, const QString& anterior, const QString& texto) override
    {
        dec_.substituir(ficha, anterior, texto);
    }
    bool acrescentarFichaDeclaracao(const QString& ficha, const QString& filho, const QString& texto) override
    {
        return dec_.acrescentar(ficha, filho, texto);
    }
    bool substituirFilhoFichaDeclaracao(const QString& ficha, const QString& filho, const QString& texto) override
    {
        return dec_.substituirFilho(ficha, filho, texto);
    }
    void lerFichaDeclaracao(const QString& ficha, const QString& anterior,
                            const std::function<void(const QDomElement&)>& ler) override
    {
        dec_.ler(ficha, anterior, ler);
    }
    bool lerFichaTextoGanhosCapital(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler) override
    {
        return gc_.lerFicha(ficha, ler);
    }
    bool lerFichaTextoVariacaoCambial(const QString& ficha,
                                      const std::function<void(const ElementoTextoXML&)>& ler) override
    {
        return vc_.lerFicha(ficha, ler);
    }
    // Their fichas are parsed the first time the document is asked for, not
    // when the declaration opens.
    QDomDocument& getDocGanhosCapital() override { return gc_.documento(); }
    QDomDocument& getDocVariacaoCambial() override { return vc_.documento(); }
    void substituirDocGanhosCapital(const QByteArray& texto) override;
    void substituirDocVariacaoCambial(const QByteArray& texto) override;
    const QString& getNamespace() const override { return kNamespace; }
    const IdDeclaracao* getIdDeclaracaoAtual() const override { return aberta_.get(); }
    QString getDonoCache(int codigo) const override;
    void setDonoCache(const IdDeclaracao* id, int codigo) override;
    void inscreverCache(const InscricaoCacheXML* cache) override { caches_.push_back(cache); }
    void cancelarCache(const InscricaoCacheXML* cache) override { std::erase(caches_, cache); }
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

    // From here on the files are not written one by one: they wait in memory
    // (and are read from there) until gravarPendentes, which writes them as
    // one whole, so that a command that saves several fichas, or a
    // declaration and the register, leaves either all of it or none of it.
    // A command that fails midway lets its waiting files go with the store.
    void adiarGravacoes() { adiar_ = true; }
    // Writes the waiting files: each one beside its target as "<file>.novo",
    // then the list of them in "gravacao-pendente.txt", then each over its
    // target, then the list is removed. A start that finds the list finishes
    // the renames first; a ".novo" file without the list is never read.
    void gravarPendentes();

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
    void gravar(const QDomDocument& documento, const QString& caminho, const QString& mensagem);
    void gravarBytes(const QString& caminho, const QByteArray& bytes, const QString& mensagem);
    // A store file, waiting or on disk.
    bool existeArquivo(const QString& caminho) const;
    QByteArray lerArquivoDoRepositorio(const QString& caminho, const QString& nome) const;
    // Ends the renames of a set of waiting files that a previous run left
    // half done.
    void concluirGravacaoInterrompida();
    void substituirPelosNovos(const QStringList& relativos);

    QString dir_;
    QDomDocument registro_;
    DocumentoFichasXML dec_{kNamespace};
    DocumentoFichasXML gc_{kNamespace};
    DocumentoFichasXML vc_{kNamespace};
    QString caminhoDec_;
    QString caminhoGC_;
    QString caminhoVC_;
    IdDeclaracaoPtr aberta_;
    IdDeclaracaoPtr recuperada_;
    std::unique_ptr<Declaracao> declaracao_;
    std::array<QString, 30> marcas_;
    std::vector<const InscricaoCacheXML*> caches_;
    CadastrosDeclaracao cadastros_;
    struct Pendente {
        QByteArray bytes;
        QString mensagem;
    };
    bool adiar_ = false;
    bool somenteLeitura_ = false;
    QMap<QString, Pendente> pendentes_;
};
