/*
 * Holds one demonstrative item acquired partly with income in reais and partly with income in
 * foreign currency. The single-origin items derive from their assessment class, but this one
 * derives from VariacaoCambial and keeps its identification, both assessments and the consolidated
 * tax list as members. Each member has three accessors: a const getter, a non-const getter that
 * allows editing in place, and a setter that replaces it.
 */
#pragma once

#include "ApuracaoVCEstrangeira.h"
#include "ApuracaoVCReal.h"
#include "IdentificacaoVC.h"
#include "ImpostoConsolidadoMistoVC.h"
#include "VariacaoCambial.h"

#include <QList>

// An item acquired partly with income in reais and partly in foreign
// currency: one assessment per origin and the consolidated tax.
class VariacaoCambialMista : public VariacaoCambial {
public:
    const IdentificacaoVC& getIdentificacaoVC() const { return identificacaoVC_; }
    IdentificacaoVC& getIdentificacaoVC() { return identificacaoVC_; }
    void setIdentificacaoVC(const IdentificacaoVC& valor) { identificacaoVC_ = valor; }
    const ApuracaoVCReal& getApuracaoReal() const { return apuracaoReal_; }
    ApuracaoVCReal& getApuracaoReal() { return apuracaoReal_; }
    void setApuracaoReal(const ApuracaoVCReal& valor) { apuracaoReal_ = valor; }
    const ApuracaoVCEstrangeira& getApuracaoEstrangeira() const { return apuracaoEstrangeira_; }
    ApuracaoVCEstrangeira& getApuracaoEstrangeira() { return apuracaoEstrangeira_; }
    void setApuracaoEstrangeira(const ApuracaoVCEstrangeira& valor) { apuracaoEstrangeira_ = valor; }
    const QList<ImpostoConsolidadoMistoVC>& getColecaoICM() const { return colecaoICM_; }
    QList<ImpostoConsolidadoMistoVC>& getColecaoICM() { return colecaoICM_; }
    void setColecaoICM(const QList<ImpostoConsolidadoMistoVC>& valor) { colecaoICM_ = valor; }

private:
    IdentificacaoVC identificacaoVC_;
    ApuracaoVCReal apuracaoReal_;
    ApuracaoVCEstrangeira apuracaoEstrangeira_;
    QList<ImpostoConsolidadoMistoVC> colecaoICM_;
};
