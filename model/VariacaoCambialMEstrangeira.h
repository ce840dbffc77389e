#pragma once

#include "ApuracaoVCEstrangeira.h"
#include "IdentificacaoVC.h"

// An asset, right or application acquired with income in foreign currency.
class VariacaoCambialMEstrangeira : public ApuracaoVCEstrangeira {
public:
    const IdentificacaoVC& getIdentificacaoVC() const { return identificacaoVC_; }
    IdentificacaoVC& getIdentificacaoVC() { return identificacaoVC_; }
    void setIdentificacaoVC(const IdentificacaoVC& valor) { identificacaoVC_ = valor; }

private:
    IdentificacaoVC identificacaoVC_;
};
