#pragma once

#include "ApuracaoVCReal.h"
#include "IdentificacaoVC.h"

// An asset, right or application acquired with income in reais.
class VariacaoCambialReais : public ApuracaoVCReal {
public:
    const IdentificacaoVC& getIdentificacaoVC() const { return identificacaoVC_; }
    IdentificacaoVC& getIdentificacaoVC() { return identificacaoVC_; }
    void setIdentificacaoVC(const IdentificacaoVC& valor) { identificacaoVC_ = valor; }

private:
    IdentificacaoVC identificacaoVC_;
};
