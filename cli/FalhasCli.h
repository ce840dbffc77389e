#pragma once

#include <exception>

class IFachadaVAXO;
class SaidaCli;

// A refusal or failure that reached the top of a command: it goes through
// the program's handler of unhandled errors (which logs it, closes the open
// declaration after a store failure, and words a damaged reference table as
// "Arquivo corrompido: ..."), then is printed as the command line prints
// every refusal. Returns the exit status, 1.
class FalhasCli {
public:
    static int tratar(std::exception_ptr falha, const SaidaCli& saida, IFachadaVAXO* fachada);
};
