#pragma once

#include "IRepositorioVAXOXML.h"

#include "model/IRepositorioRendaVariavel.h"

// The repository of the variable-income demonstrative: the "RendaVariaveis"
// element of the declaration document, twelve "RendaVariavel" months, cached
// for the open declaration under code 13. A document without the element
// gets twelve empty months right after "Inventariante" (at the end when
// there is none) the first time it is loaded. It keeps no modified flag and
// writes only when asked.
//
// The months handed out stay the same object for the repository's life:
// reloading or a failed load changes their values, never their address.
class RepositorioRendaVariavelXML : public IRepositorioRendaVariavel {
public:
    static constexpr int kCodigoCache = 13;

    explicit RepositorioRendaVariavelXML(IRepositorioVAXOXML& repositorio);

    ColecaoRendaVariavel& recuperar(const IdDeclaracao& id) override;
    void salvar(const IdDeclaracao& id) override;
    bool carregar(const IdDeclaracao& id) override;

private:
    bool cacheDe(const IdDeclaracao& id) const;
    void carregarCache();
    void liberarCache();
    QDomElement recipiente();

    IRepositorioVAXOXML& repositorio_;
    ColecaoRendaVariavel meses_;
};
