#pragma once

#include "tables/Validador.h"

#include <QDate>

// The consolidated tax of a mixed item on one date: the tax of the part in
// reais (A), of the part in foreign currency (B) and their sum (C), as imported.
class ImpostoConsolidadoMistoVC {
public:
    const QDate& getData() const { return data_; }
    void setData(const QDate& valor) { data_ = valor; }
    double getImposto1() const { return imposto1_; }
    void setImposto1(double valor) { imposto1_ = valor; }
    double getImposto2() const { return imposto2_; }
    void setImposto2(double valor) { imposto2_ = valor; }
    double getImpostoConsolidado() const { return impostoConsolidado_; }
    void setImpostoConsolidado(double valor) { impostoConsolidado_ = valor; }

private:
    QDate data_ = Validador::dataVazia();
    double imposto1_ = 0.0;
    double imposto2_ = 0.0;
    double impostoConsolidado_ = 0.0;
};
