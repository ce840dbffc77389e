#pragma once

#include <QUrl>
#include <memory>

// The desktop's browser, behind one interface so that tests see what would
// be opened instead of starting a browser.
class INavegador {
public:
    virtual ~INavegador() = default;

    // Opens the address (a web address or a local page) with the program the
    // desktop associates with it; false when none could be started.
    virtual bool abrir(const QUrl& endereco) = 0;

    // The service the windows use: the desktop's unless one was given.
    static void definirServico(std::shared_ptr<INavegador> servico);
    static INavegador& servico();
};
