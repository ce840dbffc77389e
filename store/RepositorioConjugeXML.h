#pragma once

#include "model/IRepositorioConjuge.h"
#include "model/IRepositorioContribuinte.h"

// The spouse has no element of its own: it is the spouse of the taxpayer
// cached by the taxpayer repository, and saving it saves the taxpayer.
class RepositorioConjugeXML : public IRepositorioConjuge {
public:
    // The taxpayer repository must outlive this one.
    explicit RepositorioConjugeXML(IRepositorioContribuinte& repositorioContribuinte);

    Conjuge& recuperar(const IdDeclaracao& id) override;
    void salvar(const IdDeclaracao& id) override;

private:
    IRepositorioContribuinte& repositorioContribuinte_;
};
