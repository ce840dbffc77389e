/*
 * Builds the data of the PAVO quota page and draws the payment slips of one or several
 * declarations. Every public call starts from QuotasPavo::apurar, which gives the number of
 * printable quotas n, the quota value and the balance. The same refusal check (no quota, or a
 * quota below the minimum) goes into the page's situation and makes imprimir throw. imprimir
 * checks every asked quota against n before it draws anything. imprimirQuota is the one place that
 * draws, using either the bar-code printer or the plain form. imprimirVarias skips the refusal
 * checks and collects each failed slip instead of stopping.
 */
#include "CasoImprimirPavo.h"

#include "DestinoImpressao.h"
#include "ExcecoesCasos.h"

#include "printing/EImpressaoRecusada.h"
#include "printing/ImpressaoPavo.h"
#include "printing/QuotasPavo.h"
#include "printing/TfrImpressaoPavoRB.h"

namespace {

// The refusals of the slips as the print window shows them.
Notificacao notificacao(EImpressaoRecusada::Motivo motivo)
{
    // kNadaSelecionado becomes a warning, since the user can still correct the choice; every other
    // reason becomes plain information.
    const QString mensagem = EImpressaoRecusada::mensagemDe(motivo);
    return motivo == EImpressaoRecusada::kNadaSelecionado ? Notificacao::atencao(mensagem)
                                                          : Notificacao::informacao(mensagem);
}

std::optional<Notificacao> recusa(const QuotasPavo::Situacao& situacao)
{
    // The quota count is checked first, so a declaration with no quota always reports kSemPavo,
    // even if its value is also below the minimum.
    if (situacao.quotas <= 0)
        return notificacao(EImpressaoRecusada::kSemPavo);
    if (situacao.valorQuota < QuotasPavo::kValorMinimo)
        return notificacao(EImpressaoRecusada::kValorMinimo);
    return std::nullopt;
}

// The warnings keep their texts as written: the SELIC one holds a "%".
Notificacao aviso(const QString& texto)
{
    return {texto, QString(), TipoDialogo::Aviso};
}

} // namespace

// Quota 1 maps to index 0. QStringList::value gives an empty QString for any index outside 0..5,
// so quota 0 or 7 gets an empty label rather than failing.
QString CasoImprimirPavo::legendaQuota(int quota)
{
    static const QStringList legendas = {
        QStringLiteral("Primeira quota ou quota única"), QStringLiteral("Segunda quota"),
        QStringLiteral("Terceira quota"),               QStringLiteral("Quarta quota"),
        QStringLiteral("Quinta quota"),                 QStringLiteral("Sexta quota"),
    };
    return legendas.value(quota - 1);
}

CasoImprimirPavo::CasoImprimirPavo(IFachadaVAXO& fachada) : fachada_(fachada) {}

CasoImprimirPavo::Situacao CasoImprimirPavo::situacao(const IdDeclaracao& id, bool codigoBarras)
{
    const QuotasPavo::Situacao quotas = QuotasPavo::apurar(fachada_, id, codigoBarras);
    Situacao s;
    s.quotas = quotas.quotas;
    s.valorQuota = quotas.valorQuota;
    s.saldo = quotas.saldo;
    // There is one due date per printable quota, so vencimentos.size() equals quotas, and it is
    // empty when quotas is 0.
    for (int q = 1; q <= quotas.quotas; ++q)
        s.vencimentos << QuotasPavo::vencimento(q);
    // The two warnings never appear together: bar-code mode gets only its own warning, and plain
    // mode gets SELIC only when n > 1.
    if (codigoBarras)
        s.avisos << aviso(kAvisoCodigoBarras);
    else if (quotas.quotas > 1)
        s.avisos << aviso(kAvisoSelic);
    s.recusa = recusa(quotas);
    return s;
}

QStringList CasoImprimirPavo::imprimir(const IdDeclaracao& id, const QList<int>& quotas, bool codigoBarras,
                                       DestinoImpressao& destino)
{
    // The situation is worked out again here instead of reusing the page's, so the check uses the
    // declaration's current data.
    const QuotasPavo::Situacao situacao = QuotasPavo::apurar(fachada_, id, codigoBarras);
    if (const auto r = recusa(situacao))
        throw ERecusaImpressao(*r);
    // Any quota outside 1..n throws before any drawing. For example, with n = 3 and quotas {2, 5},
    // quota 5 gives "A quota 5 não pode ser impressa: esta declaração tem 3 quotas"; with n = 1
    // the text ends in "quota única".
    for (const int q : quotas) {
        if (q >= 1 && q <= situacao.quotas)
            continue;
        if (codigoBarras)
            throw ERecusaImpressao(Notificacao::atencao(QStringLiteral(
                "O Pavo com código de barras somente poderá ser impresso para pagamento da primeira quota ou quota "
                "única.")));
        throw ERecusaImpressao(Notificacao::atencao(
            QStringLiteral("A quota %1 não pode ser impressa: esta declaração tem %2.")
                .arg(q)
                .arg(situacao.quotas == 1 ? QStringLiteral("quota única")
                                          : QStringLiteral("%1 quotas").arg(situacao.quotas))));
    }
    QList<int> aImprimir;
    try {
        // A refusal raised while choosing the quotas to draw goes through the same
        // reason-to-notice mapping as the situation's refusals.
        aImprimir = QuotasPavo::quotasAImprimir(situacao, quotas);
    } catch (const EImpressaoRecusada& e) {
        throw ERecusaImpressao(notificacao(e.motivo()));
    }
    QStringList documentos;
    // The names come back in the order the slips were drawn.
    for (const int q : aImprimir)
        documentos << imprimirQuota(id, q, situacao.quotas, codigoBarras, destino);
    return documentos;
}

QString CasoImprimirPavo::imprimirQuota(const IdDeclaracao& id, int quota, int quotas, bool codigoBarras,
                                        DestinoImpressao& destino)
{
    // The bar-code printer reports failure only through its bool result, which becomes an error
    // notice; the plain form's call has no result to check.
    if (codigoBarras) {
        if (!ImpressaoPavo(fachada_, destino.saida()).imprimir(quota, id))
            throw ERecusaImpressao({kFalhaCodigoBarras, QString(), TipoDialogo::Erro});
    } else {
        // The second argument tells the form whether this slip is the single quota (n == 1).
        TfrImpressaoPavoRB(fachada_, destino.saida()).imprimir(quota, quotas == 1, id);
    }
    return TfrImpressaoPavoRB::nomeDocumento(id, quota);
}

std::optional<Notificacao> CasoImprimirPavo::avisoVarias(const QList<IdDeclaracaoPtr>& ids, bool codigoBarras)
{
    // Bar-code mode never gives the SELIC warning, as in situacao.
    if (codigoBarras)
        return std::nullopt;
    // The loop stops at the first declaration with more than one quota; null entries are skipped.
    for (const IdDeclaracaoPtr& id : ids)
        if (id && QuotasPavo::apurar(fachada_, *id, false).quotas > 1)
            return aviso(kAvisoSelic);
    return std::nullopt;
}

CasoImprimirPavo::Resultado CasoImprimirPavo::imprimirVarias(const QList<IdDeclaracaoPtr>& ids, bool codigoBarras,
                                                             DestinoImpressao& destino)
{
    Resultado resultado;
    for (const IdDeclaracaoPtr& id : ids) {
        if (!id)
            continue;
        // No refusal check runs on this path. A declaration with 0 quotas skips the inner loop and
        // adds nothing.
        const int quotas = QuotasPavo::apurar(fachada_, *id, codigoBarras).quotas;
        for (int q = 1; q <= quotas; ++q) {
            try {
                resultado.documentos << imprimirQuota(*id, q, quotas, codigoBarras, destino);
            } catch (const ERecusaImpressao& falha) {
                resultado.falhas << falha.notificacao();
            }
        }
    }
    return resultado;
}
