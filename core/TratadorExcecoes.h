#pragma once

#include <exception>
#include <functional>

// What happens to a failure that no screen caught: a store failure closes the
// open declaration, a damaged reference table ends the program, anything else
// is shown only when the settings ask for it. Every case is logged.
class TratadorExcecoes {
public:
    TratadorExcecoes(std::function<void()> fecharDeclaracao, std::function<void()> terminarPrograma);

    void tratar(std::exception_ptr falha) const;

private:
    std::function<void()> fecharDeclaracao_;
    std::function<void()> terminarPrograma_;
};
