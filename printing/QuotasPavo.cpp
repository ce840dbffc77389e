/*
 * Works out which slips a declaration can have. apurar reads the most quotas the balance allows,
 * holds the chosen number within it on the declaration itself, and returns the count, the quota
 * value and the balance. todas and quotasAImprimir turn that situation into quota numbers, and the
 * latter refuses a print with EImpressaoRecusada.
 */
#include "QuotasPavo.h"

#include "EImpressaoRecusada.h"

#include "model/Declaracao.h"
#include "services/IFachadaVAXO.h"

#include <algorithm>

QString QuotasPavo::vencimento(int quota)
{
    static const QString vencimentos[kMaximoQuotas] = {
        QStringLiteral("30/04/2003"), QStringLiteral("30/05/2003"), QStringLiteral("30/06/2003"),
        QStringLiteral("31/07/2003"), QStringLiteral("29/08/2003"), QStringLiteral("30/09/2003"),
    };
    // Quota 3 reads vencimentos[2], "30/06/2003". Quota 0 or 7 gives an empty string.
    return quota >= 1 && quota <= kMaximoQuotas ? vencimentos[quota - 1] : QString();
}

QuotasPavo::Situacao QuotasPavo::apurar(IFachadaVAXO& fachada, const IdDeclaracao& id, bool codigoBarras)
{
    Declaracao& declaracao = fachada.recuperarDeclaracao(id);
    Situacao situacao;
    const int maximo = declaracao.getQuantidadeMaximaQuotas();
    // With no balance to split, quotas stays 0, which quotasAImprimir refuses.
    if (maximo <= 0)
        return situacao;
    // Writes back to the declaration: a chosen 0 becomes 1, and a chosen 8 with a maximum of 4
    // becomes 4.
    declaracao.setNumeroQuotas(qBound(1, declaracao.getNumeroQuotas(), maximo));
    situacao.quotas = declaracao.getNumeroQuotas();
    if (codigoBarras)
        situacao.quotas = 1;
    situacao.valorQuota = declaracao.getValorQuota();
    situacao.saldo = declaracao.getSaldoImposto();
    return situacao;
}

QList<int> QuotasPavo::todas(const Situacao& situacao)
{
    QList<int> quotas;
    for (int q = 1; q <= situacao.quotas; ++q)
        quotas << q;
    return quotas;
}

QList<int> QuotasPavo::quotasAImprimir(const Situacao& situacao, const QList<int>& pedidas)
{
    if (situacao.quotas <= 0)
        throw EImpressaoRecusada(EImpressaoRecusada::kSemPavo);
    if (situacao.valorQuota < kValorMinimo)
        throw EImpressaoRecusada(EImpressaoRecusada::kValorMinimo);
    QList<int> quotas;
    // Drops numbers out of range and repeats: asking for 3, 0, 3 and 9 with n = 4 keeps only 3.
    for (int q : pedidas)
        if (q >= 1 && q <= situacao.quotas && !quotas.contains(q))
            quotas << q;
    if (quotas.isEmpty())
        throw EImpressaoRecusada(EImpressaoRecusada::kNadaSelecionado);
    std::sort(quotas.begin(), quotas.end());
    return quotas;
}
