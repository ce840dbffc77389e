#pragma once

#include "TFMRendPJ.h"

// "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes": the holder's
// form with the CPF of the dependant who received the income.
class TFMRendPjDependentes : public TFMRendPJ {
    Q_OBJECT

public:
    explicit TFMRendPjDependentes(QWidget* pai = nullptr);
};
