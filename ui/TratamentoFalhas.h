#pragma once

#include <exception>
#include <functional>

// Where a failure that no window caught ends: the rules of TratadorExcecoes
// (a store failure closes the open declaration and says so, a damaged table
// ends the program, anything else is logged and shown only when the settings
// ask) over the message service of TMsgErro. The main window says how the
// open declaration is closed; the program says how it ends.
//
// A command of a window runs its work through protegido(), so a failure
// stops that command and never crosses Qt's own code; what still escapes an
// event handler reaches AplicacaoVaxo::notify, which hands it here too.
class TratamentoFalhas {
public:
    static void tratar(std::exception_ptr falha);
    static void definirFechamento(std::function<void()> fecharDeclaracao);
    static void definirTermino(std::function<void()> terminarPrograma);
    // The program was told to end by a damaged table.
    static bool terminou();

    template <typename Trabalho>
    static void protegido(Trabalho&& trabalho)
    {
        try {
            trabalho();
        } catch (...) {
            tratar(std::current_exception());
        }
    }
};
