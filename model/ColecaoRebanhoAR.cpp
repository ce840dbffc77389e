/*
 * Builds the fixed livestock grid of one side: one RebanhoAR per species code from
 * kPrimeiraEspecie on, each given the side's country. The read-back constructor overlays the first
 * record read for each code, then puts the side's country back. A lookup maps a code to its
 * position by subtracting the first code. The totals add one column over all species into a 64-bit
 * integer.
 */
#include "ColecaoRebanhoAR.h"

#include <algorithm>

ColecaoRebanhoAR::ColecaoRebanhoAR(int lado)
{
    const QString pais = LadoAR::pais(lado);
    for (int codigo = RebanhoAR::kPrimeiraEspecie; codigo < RebanhoAR::kPrimeiraEspecie + RebanhoAR::kEspecies; ++codigo)
        rebanhos_.emplace_back(codigo, pais);
}

ColecaoRebanhoAR::ColecaoRebanhoAR(int lado, const std::vector<RebanhoAR>& lidos) : ColecaoRebanhoAR(lado)
{
    for (RebanhoAR& rebanho : rebanhos_) {
        const auto achado = std::find_if(lidos.begin(), lidos.end(),
                                         [&rebanho](const RebanhoAR& r) { return r.getCodigo() == rebanho.getCodigo(); });
        if (achado == lidos.end())
            continue;
        // The record read replaces the whole row, including its country, so the side's country is
        // saved here and set again after the copy.
        const QString pais = rebanho.getPais();
        rebanho = *achado;
        rebanho.setPais(pais);
    }
}

RebanhoAR* ColecaoRebanhoAR::getRebanho(int codigo)
{
    // With codes from 1, code 3 gives index 2; codes below the first or past the last give null.
    const int i = codigo - RebanhoAR::kPrimeiraEspecie;
    return i >= 0 && i < quantidade() ? &rebanhos_[static_cast<std::size_t>(i)] : nullptr;
}

const RebanhoAR* ColecaoRebanhoAR::getRebanho(int codigo) const
{
    const int i = codigo - RebanhoAR::kPrimeiraEspecie;
    return i >= 0 && i < quantidade() ? &rebanhos_[static_cast<std::size_t>(i)] : nullptr;
}

qint64 ColecaoRebanhoAR::total(RebanhoAR::Quantidade q) const
{
    qint64 soma = 0;
    for (const RebanhoAR& r : rebanhos_)
        soma += r.getQuantidade(q);
    return soma;
}

qint64 ColecaoRebanhoAR::totalEstoqueFinal() const
{
    qint64 soma = 0;
    for (const RebanhoAR& r : rebanhos_)
        soma += r.getEstoqueFinal();
    return soma;
}

bool ColecaoRebanhoAR::possuiDados() const
{
    return std::any_of(rebanhos_.begin(), rebanhos_.end(), [](const RebanhoAR& r) { return r.possuiDados(); });
}
