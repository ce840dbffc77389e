#pragma once

#include "IRepositorioTabelas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <set>

// The reference tables read from their fixed-width files in the tables
// folder. A table is read once, on its first request, checked against the
// checksum line at its end and kept until the program ends; the cursors
// handed out share the cached lists, so they stay valid after the repository
// is gone.
class RepositorioTabelasArquivo : public IRepositorioTabelas {
public:
    // The tables folder of the settings.
    RepositorioTabelasArquivo();
    // The folder ends in '/'; one is added when it does not.
    explicit RepositorioTabelasArquivo(const QString& pastaTabelas);
    ~RepositorioTabelasArquivo() override;

    RepositorioTabelasArquivo(const RepositorioTabelasArquivo&) = delete;
    RepositorioTabelasArquivo& operator=(const RepositorioTabelasArquivo&) = delete;

    void setIgnorarChecksum(bool ignorar) override;
    bool getIgnorarChecksum() const override;

    std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao() override;
    std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal() override;
    std::shared_ptr<IIteratorRepresentacao> recuperarRepresentacoes() override;
    std::shared_ptr<IIteratorTabela> recuperarUFs() override;
    std::shared_ptr<IIteratorTabela> recuperarPaises() override;
    std::shared_ptr<IIteratorTabela> recuperarDependencias() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoBens() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoBensAR() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoDivida() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais() override;
    std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao() override;
    std::shared_ptr<IIteratorTabela> recuperarBancos() override;

    void salvarUFs() override;
    void salvarNaturezaOcupacao() override;
    void salvarRepresentacoes() override;
    void salvarOcupacaoPrincipal() override;
    void salvarDependencias() override;
    void salvarTipoBens() override;
    void salvarTipoDivida() override;

    // The full name of a table's file: folder, base name and ".txt"; the
    // empty text for a number that is not in the catalogue.
    QString getNomeArquivo(int numeroTabela) const;

private:
    // A catalogue entry made ready for cutting and placing columns.
    struct Layout {
        QString nomeBase;
        QList<int> larguras;
        QList<int> deslocamentos;
        int tamanhoRegistro = 1;
    };

    // The records of a file, each cut into its columns, and whether the file
    // was read whole with the right checksum line at its end.
    struct Leitura {
        QList<QStringList> registros;
        bool integra = false;
        // Why the file could not be read at all (missing, unreadable); empty
        // when it was read, whole or damaged.
        QString falha;
    };

    const Layout& layout(int numero) const;
    Leitura lerArquivo(int numero) const;
    void conferirLeitura(int numero, const Leitura& leitura);
    void gravarArquivo(int numero, const QList<QStringList>& registros) const;

    std::shared_ptr<ListaElementosTabela> carregarTabela(int numero);
    std::shared_ptr<ListaRepresentacoes> carregarRepresentacoes();
    std::shared_ptr<IIteratorTabela> recuperarTabela(int numero);
    void montarHierarquiaOcupacoes();

    const ListaElementosTabela& tabelaCarregada(int numero) const;
    void salvarTabela(int numero);

    QString pasta_;
    bool ignorarChecksum_ = false;
    std::map<int, Layout> layouts_;
    // Every table but the representations, by number; absent until its first
    // request. The group table holds the occupation groups themselves.
    std::map<int, std::shared_ptr<ListaElementosTabela>> tabelas_;
    std::shared_ptr<ListaRepresentacoes> representacoes_;
    bool hierarquiaMontada_ = false;
    std::set<int> danificadas_;
};
