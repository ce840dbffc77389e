#pragma once

#include <QString>
#include <functional>

class QWidget;
class TFrameGenerico;

// Which frame class shows each ficha of the tree (ArvoreFichas names them).
// A ficha whose class is not registered is shown by TfmFichaProvisoria, a
// plain frame naming it. A new ficha screen registers itself in
// registrarFichas() (fichas/FichasRegistradas.cpp) with one line:
//
//     RegistroFichas::registrar<TfmBens>(QStringLiteral("TfmBens"));
//
// The class needs a constructor taking the parent widget. The main window
// creates the frame the first time its ficha is chosen, gives it the ficha's
// title, and destroys it when the declaration is closed.
class RegistroFichas {
public:
    using Fabrica = std::function<TFrameGenerico*(QWidget* pai)>;

    static void registrar(const QString& classe, Fabrica fabrica);
    template <typename Frame>
    static void registrar(const QString& classe)
    {
        registrar(classe, [](QWidget* pai) -> TFrameGenerico* { return new Frame(pai); });
    }
    // Puts another frame class in place of a ficha's (an empty one leaves the
    // provisional frame) and hands back the one it replaced, so whoever
    // replaced it can put it back.
    static Fabrica substituir(const QString& classe, Fabrica fabrica);
    static bool registrada(const QString& classe);
    // The registered frame, or the provisional one; titled and named after
    // its class.
    static TFrameGenerico* criar(const QString& classe, const QString& titulo, QWidget* pai);
};

// Registers every ficha screen of the program; run once by the main window.
void registrarFichas();
