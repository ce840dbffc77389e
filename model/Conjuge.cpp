#include "Conjuge.h"

#include "core/Formatador.h"

QString Conjuge::getCPFFormatado() const
{
    return cpf_.size() == 11 ? Formatador::formataCPF(cpf_) : cpf_;
}

double Conjuge::getTotalConjuge() const
{
    // An unanswered model question counts as simplified, so the monthly tax
    // is subtracted unless the spouse said no.
    const double impostoPago = ehSimplificada_ != kFlagNao ? impostoRetidoFonte_ + carneLince_ : impostoRetidoFonte_;
    const double total = baseCalculo_ - impostoPago + rendIsentos_ + rendTribExclusiva_;
    return total < 0.0 ? 0.0 : total;
}
