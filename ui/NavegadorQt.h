#pragma once

#include "INavegador.h"

// The browser the desktop associates with the address (QDesktopServices).
class NavegadorQt : public INavegador {
public:
    bool abrir(const QUrl& endereco) override;
};
