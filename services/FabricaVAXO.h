#pragma once

#include "IFachadaVAXO.h"

#include <QString>
#include <memory>

// Builds the whole object graph behind the facade: the XML store of the data
// folder, the reference tables of the tables folder, one repository and one
// register per ficha, wired together.
class FabricaVAXO {
public:
    // The program's one facade, built on first use over the folders of the
    // settings, and the same one on every later call.
    static std::shared_ptr<IFachadaVAXO> getFachada();
    // A facade of its own over the folders given (the command line's and the
    // tests' way in).
    static std::shared_ptr<IFachadaVAXO> criarFachada(const QString& dirDados, const QString& dirTabelas);
};
