/*
 * Prints the payment slip of one quota. QuotasPavo works out the quota's amount. The taxpayer's
 * name, phone and CPF, the fixed period and revenue code, and the quota's due date are gathered
 * into CamposPavo. DesenhoPavo then draws these fields over the whole page of a document that is
 * opened and closed on SaidaImpressao.
 */
#include "TfrImpressaoPavoRB.h"

#include "DesenhoPavo.h"
#include "QuotasPavo.h"
#include "SaidaImpressao.h"

#include "core/Formatador.h"
#include "model/Contribuinte.h"
#include "services/IFachadaVAXO.h"

#include <QPagedPaintDevice>
#include <QPainter>

QString TfrImpressaoPavoRB::nomeDocumento(const IdDeclaracao& id, int quota)
{
    return id.getCPFFormatado() + QStringLiteral("-Pavo-") + QString::number(quota) + QStringLiteral("ª quota")
        + QStringLiteral("-VAXO2003");
}

QString TfrImpressaoPavoRB::linhaQuota(int quota, bool quotaUnica)
{
    if (quotaUnica)
        return QStringLiteral("Quota única do VAXO2003");
    return QString::number(quota) + QStringLiteral("ª quota do ") + QStringLiteral("VAXO") + QStringLiteral("2003");
}

void TfrImpressaoPavoRB::imprimir(int quota, bool quotaUnica, const IdDeclaracao& id)
{
    // Only valorQuota of the computed situation is used; it is formatted as money once and reused
    // for both principal and total.
    const QuotasPavo::Situacao situacao = QuotasPavo::apurar(fachada_, id, false);
    const Endereco& endereco = fachada_.recuperarContribuinte(id).getEndereco();
    CamposPavo campos;
    campos.nome = id.getNome();
    // The area code and number are trimmed separately and joined with two spaces, so padding
    // stored with either part never reaches the slip.
    campos.telefone = endereco.getDDDFone().trimmed() + QStringLiteral("  ") + endereco.getNumeroFone().trimmed();
    campos.periodo = QuotasPavo::kPeriodoApuracao;
    campos.cpf = id.getCPFFormatado();
    campos.codigoReceita = QuotasPavo::kCodigoReceita;
    campos.vencimento = QuotasPavo::vencimento(quota);
    campos.principal = Formatador::formataValor(situacao.valorQuota);
    // The total repeats the principal: nothing else is added to the slip's amount.
    campos.total = campos.principal;
    campos.linhaQuota = linhaQuota(quota, quotaUnica);

    QPainter& pintor = saida_.iniciarDocumento(nomeDocumento(id, quota));
    const QPagedPaintDevice& pagina = saida_.dispositivo();
    // The drawing area is the full device page, from the origin to the page's width and height,
    // read after the document has been started.
    DesenhoPavo::desenharPagina(pintor, QRectF(0, 0, pagina.width(), pagina.height()), campos);
    saida_.terminarDocumento();
}
