#pragma once

#include <memory>

class IFachadaVAXO;

// The facade the windows work on: the program's own (FabricaVAXO::getFachada,
// over the folders of the settings) unless one was given, as the tests give
// one over a folder of their own.
class FachadaJanelas {
public:
    static void definir(std::shared_ptr<IFachadaVAXO> fachada);
    static std::shared_ptr<IFachadaVAXO> compartilhada();
    static IFachadaVAXO& fachada() { return *compartilhada(); }
};
