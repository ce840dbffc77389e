#pragma once

#include "FabricaRendPJ.h"
#include "IRepositorioVAXOXML.h"
#include "RepositorioListaXML.h"

#include "model/IRepositorioRendPJ.h"

// The repository of income from companies: the element "RendsPJ" with the
// taxpayer's sources in its child "Titular" and the dependants' in
// "Dependente". Each child is one list with its own cache (codes 17 and 18).
class RepositorioRendPJXML : public IRepositorioRendPJ {
public:
    static constexpr int kCodigoCacheTitular = 17;
    static constexpr int kCodigoCacheDependentes = 18;

    explicit RepositorioRendPJXML(IRepositorioVAXOXML& repositorio);

    std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao& id, bool dependentes) override;
    RendPJ* incluir(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes) override;
    void excluir(const IdDeclaracao& id, RendPJ* item, bool dependentes) override;
    void salvar(const IdDeclaracao& id, bool dependentes) override;
    bool carregar(const IdDeclaracao& id) override;

private:
    using Lista = RepositorioListaXML<RendPJ, ColecaoRendPJ, FabricaRendPJ>;

    Lista& lista(bool dependentes) { return dependentes ? dependentes_ : titular_; }
    // A "RendsPJ" always holds both children, the taxpayer's first, however
    // the lists were first reached; a failure raises the message given.
    void completarElemento(const QString& mensagem);
    void ordenarFilhos();

    IRepositorioVAXOXML& repositorio_;
    Lista titular_;
    Lista dependentes_;
};
