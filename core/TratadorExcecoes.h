#pragma once

#include <exception>
#include <functional>

class IServicoMensagens;

// What happens to a failure that no screen caught: a store failure closes the
// open declaration, a damaged reference table ends the program, anything else
// is shown only when the settings ask for it. Every case is logged. The
// messages go to the front end's own message service.
class TratadorExcecoes {
public:
    TratadorExcecoes(IServicoMensagens& mensagens, std::function<void()> fecharDeclaracao,
                     std::function<void()> terminarPrograma);

    void tratar(std::exception_ptr falha) const;

private:
    IServicoMensagens& mensagens_;
    std::function<void()> fecharDeclaracao_;
    std::function<void()> terminarPrograma_;
};
