#pragma once

#include "FabricaColecaoRendimentosPF.h"
#include "IRepositorioVAXOXML.h"

#include "model/IRepositorioRendPF.h"

#include <QList>
#include <memory>

// The repository of the monthly income from individuals and from abroad:
// the "RendsPF" element with its twelve months, cached for the open
// declaration under code 16. The months are changed in place and saved.
class RepositorioRendimentoPFExteriorXML : public IRepositorioRendPF {
public:
    static constexpr int kCodigoCache = 16;

    explicit RepositorioRendimentoPFExteriorXML(IRepositorioVAXOXML& repositorio);

    std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao& id) override;
    void salvar(const IdDeclaracao& id) override;
    bool carregar(const IdDeclaracao& id) override;

    // The "RendsPF" element of a new declaration: twelve months at zero.
    static QDomElement criarElementoVazio(QDomDocument& documento, const QString& ns);

private:
    bool cacheDe(const IdDeclaracao& id) const;
    void preencherCache();
    void esvaziarCache();

    IRepositorioVAXOXML& repositorio_;
    MesesRendimentosPF meses_;
    QList<RendimentoPFExterior*> visao_;
    std::shared_ptr<ColecaoRendimentosPF> colecao_;
};
