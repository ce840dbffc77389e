#pragma once

#include "IRepositorioVAXOXML.h"

#include <functional>

// A repository's cache as the store knows it. When the store forgets the
// open declaration it lets every inscribed cache go at once, so that ten
// thousand items do not wait in memory for the next opening, which would
// then build its own among their remains. Owned by the repository whose
// cache it empties, and declared after that cache, so it goes first.
class InscricaoCacheXML {
public:
    InscricaoCacheXML(IRepositorioVAXOXML& repositorio, std::function<void()> liberar)
        : repositorio_(repositorio), liberar_(std::move(liberar))
    {
        repositorio_.inscreverCache(this);
    }
    ~InscricaoCacheXML() { repositorio_.cancelarCache(this); }
    InscricaoCacheXML(const InscricaoCacheXML&) = delete;
    InscricaoCacheXML& operator=(const InscricaoCacheXML&) = delete;

    void liberar() const { liberar_(); }

private:
    IRepositorioVAXOXML& repositorio_;
    std::function<void()> liberar_;
};
