#pragma once

#include "TCampoTXT.h"

// A field placed at its column inside a record line.
class TCampoReg {
public:
    TCampoReg(const TCampoTXT& campo, int inicio);

    TCampoTXT& getCampo() { return campo_; }
    const TCampoTXT& getCampo() const { return campo_; }
    int getInicio() const { return inicio_; }
    void setInicio(int inicio) { inicio_ = inicio; }
    int getFim() const { return inicio_ + campo_.getTamanho() - 1; }

private:
    TCampoTXT campo_;
    int inicio_ = 0;
};
