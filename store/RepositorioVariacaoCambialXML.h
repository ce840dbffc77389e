#pragma once

#include "IRepositorioVAXOXML.h"

#include "model/IRepositorioVariacaoCambial.h"

// The foreign-currency demonstrative of a declaration, kept in its own
// document: root "VariacaoCambial" holding "TransportesVC" first and one list
// element per kind ("REAIS", "ESTRANGEIRAS", "MISTAS", "ESPECIES"). It keeps
// no cache: every call reads or writes the document of the declaration it
// names.
class RepositorioVariacaoCambialXML : public IRepositorioVariacaoCambial {
public:
    explicit RepositorioVariacaoCambialXML(IRepositorioVAXOXML& repositorio) : repositorio_(repositorio) {}

    // The list element of a kind; empty for an unknown kind.
    static QString elementoLista(int tipo);

    std::unique_ptr<ColecaoVariacaoCambial> recuperar(const IdDeclaracao& id, int tipo) override;
    void incluir(const IdDeclaracao& id, int tipo, const VariacaoCambial& item) override;
    void salvar(const IdDeclaracao& id) override;
    TransportesVariacaoCambial recuperarTransportes(const IdDeclaracao& id) override;
    void atualizarTransportes(const IdDeclaracao& id, const TransportesVariacaoCambial& transportes) override;
    void excluirRepositorio(const IdDeclaracao& id) override;
    bool possuiDados(const IdDeclaracao& id) override;
    // Written straight as the document's text: no tree of the whole is built.
    void substituirDemonstrativo(const IdDeclaracao& id, const TransportesVariacaoCambial* transportes,
                                 const std::vector<std::pair<int, const VariacaoCambial*>>& itens) override;

private:
    // The document's root; a document without one is started again empty.
    QDomElement raiz();
    void reiniciarDocumento();
    // The kind's list element, appended empty when missing.
    QDomElement obterLista(int tipo);

    IRepositorioVAXOXML& repositorio_;
};
