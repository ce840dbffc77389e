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
    // How the data folder is opened: to write it; to read it alone (only a
    // save another run left half done is finished there); or to read it
    // beside a running copy that holds it (nothing is written). Opened to
    // read, what is saved stays in memory.
    enum class Acesso { kGravacao, kLeitura, kLeituraAoLadoDeOutraCopia };

    // A facade of its own over the folders given (the command line's and the
    // tests' way in).
    static std::shared_ptr<IFachadaVAXO> criarFachada(const QString& dirDados, const QString& dirTabelas,
                                                      Acesso acesso = Acesso::kGravacao);
};
