/*
 * Builds the slip with bar code from the PavoAdaptor texts. codigoBarras turns the total, the CPF,
 * the revenue code and the due date into the 44 digits. pavoPreto copies the texts into the boxes
 * and draws one page as a document of the output. imprimir fills the texts through the facade, and
 * only for quota 1.
 */
#include "ImpressaoPavo.h"

#include "CodigoBarrasArrecadacao.h"
#include "DesenhoPavo.h"
#include "SaidaImpressao.h"
#include "TfrImpressaoPavoRB.h"

#include "core/Excecao.h"
#include "core/Formatos.h"
#include "model/IdDeclaracao.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Keeps only the digit characters, so "1.234,56" gives "123456".
QString digitos(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

} // namespace

QString ImpressaoPavo::codigoBarras(const PavoAdaptor& textos)
{
    // The total is written with its two decimals: its digits are the
    // centavos.
    const QString total = textos.texto(PavoAdaptor::kTotal).trimmed();
    const QString centavos = digitos(total);
    const QDate vencimento = Formatos::paraData(textos.texto(PavoAdaptor::kVencimento));
    // A comma third from the end means two decimals, so "1.234,56" gives 123456 centavos. A total
    // such as "1.234,5", or an invalid date, makes no code.
    if (centavos.isEmpty() || total.size() < 4 || total[total.size() - 3] != u',' || !vencimento.isValid())
        return QString();
    try {
        return CodigoBarrasArrecadacao::montar(centavos.toLongLong(), digitos(textos.texto(PavoAdaptor::kCPF)),
            textos.texto(PavoAdaptor::kCodigoReceita), vencimento, 1);
    } catch (const Excecao&) {
        return QString();
    }
}

bool ImpressaoPavo::pavoPreto(const PavoAdaptor& textos)
{
    CamposPavo campos;
    campos.codigoBarras = codigoBarras(textos);
    // When no code can be made, no document is started and no page is produced.
    if (campos.codigoBarras.isEmpty())
        return false;
    campos.nome = textos.texto(PavoAdaptor::kNome);
    campos.telefone = textos.texto(PavoAdaptor::kTelefone);
    campos.periodo = textos.texto(PavoAdaptor::kPeriodo);
    campos.cpf = textos.texto(PavoAdaptor::kCPF);
    campos.codigoReceita = textos.texto(PavoAdaptor::kCodigoReceita);
    campos.referencia = textos.texto(PavoAdaptor::kReferencia);
    campos.vencimento = textos.texto(PavoAdaptor::kVencimento);
    campos.principal = textos.texto(PavoAdaptor::kPrincipal);
    campos.multa = textos.texto(PavoAdaptor::kMulta);
    campos.juros = textos.texto(PavoAdaptor::kJuros);
    campos.total = textos.texto(PavoAdaptor::kTotal);
    campos.linhaQuota = textos.texto(PavoAdaptor::kQuota) + QStringLiteral(" do ") + textos.texto(PavoAdaptor::kPrograma);

    IdDeclaracao id;
    // Only the CPF digits are set on the identity, which is used to name the document.
    id.setCPF(digitos(campos.cpf));
    QPainter& pintor = saida_.iniciarDocumento(TfrImpressaoPavoRB::nomeDocumento(id, 1));
    const QPagedPaintDevice& pagina = saida_.dispositivo();
    const bool ok = DesenhoPavo::desenharPagina(pintor, QRectF(0, 0, pagina.width(), pagina.height()), campos);
    saida_.terminarDocumento();
    return ok;
}

bool ImpressaoPavo::imprimir(int quota, const IdDeclaracao& id)
{
    if (quota != 1)
        return false;
    return pavoPreto(PavoAdaptor::preencher(fachada_, id));
}
