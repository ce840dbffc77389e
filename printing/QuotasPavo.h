#pragma once

#include <QList>
#include <QString>

class IFachadaVAXO;
class IdDeclaracao;

// Which slips a declaration can have: the quotas, their due dates and value,
// and the refusals of a print.
class QuotasPavo {
public:
    static constexpr int kMaximoQuotas = 6;
    // The smallest quota a bank may collect.
    static constexpr double kValorMinimo = 10.0;
    static inline const QString kPeriodoApuracao = QStringLiteral("31/12/2002");
    static inline const QString kCodigoReceita = QStringLiteral("0211");

    // What a declaration's slips are made of.
    struct Situacao {
        // How many slips can be printed (n): the chosen number of quotas
        // held within the most the balance allows; 0 without a balance.
        int quotas = 0;
        // Every quota's value, the balance over n cut to cents.
        double valorQuota = 0;
        double saldo = 0;
    };

    // The due date of quota 1 to 6 (quota 1 is also the single quota), as
    // dd/mm/yyyy; empty for any other number.
    static QString vencimento(int quota);

    // The situation of the declaration of that identity. The chosen number
    // of quotas is held between 1 and the most the balance allows, as the
    // quota spinner holds it, in memory only: a slip never shows a quota
    // value that, times the slips printed, falls short of the balance. The
    // slip with bar code serves the first or single quota only (n is at
    // most 1 there).
    static Situacao apurar(IFachadaVAXO& fachada, const IdDeclaracao& id, bool codigoBarras);

    // Quotas 1 to n.
    static QList<int> todas(const Situacao& situacao);

    // The quotas of `pedidas` that can be printed, ascending and once each.
    // EImpressaoRecusada, in this order: no slip at all (n is 0), a quota below
    // R$ 10,00, none of the quotas asked can be printed.
    static QList<int> quotasAImprimir(const Situacao& situacao, const QList<int>& pedidas);
};
