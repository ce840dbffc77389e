/*
 * Fills the seventeen slip texts for one declaration, in the slip's order. It asks QuotasPavo for
 * the situation with bar code, so only quota 1 is served, and takes the phone from the taxpayer's
 * address through the facade.
 */
#include "PavoAdaptor.h"

#include "QuotasPavo.h"

#include "core/Formatador.h"
#include "model/Contribuinte.h"
#include "services/IFachadaVAXO.h"

PavoAdaptor PavoAdaptor::preencher(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    // Passing true caps the quotas at one. The call also holds the declaration's chosen number of
    // quotas within its allowed range.
    const QuotasPavo::Situacao situacao = QuotasPavo::apurar(fachada, id, true);
    const Endereco& endereco = fachada.recuperarContribuinte(id).getEndereco();
    const QString valor = Formatador::formataValor(situacao.valorQuota);
    PavoAdaptor a;
    a.setTexto(kNome, id.getNome());
    // Both parts are trimmed and joined by two blanks: "61 " and "1234" give "61  1234".
    a.setTexto(kTelefone, endereco.getDDDFone().trimmed() + QStringLiteral("  ") + endereco.getNumeroFone().trimmed());
    a.setTexto(kPeriodo, QuotasPavo::kPeriodoApuracao);
    a.setTexto(kCPF, id.getCPFFormatado());
    a.setTexto(kCodigoReceita, QuotasPavo::kCodigoReceita);
    a.setTexto(kReferencia, QString());
    a.setTexto(kVencimento, QuotasPavo::vencimento(1));
    // Fine and interest are fixed at zero, so the total repeats the principal.
    a.setTexto(kPrincipal, valor);
    a.setTexto(kMulta, QStringLiteral("0,00"));
    a.setTexto(kJuros, QStringLiteral("0,00"));
    a.setTexto(kTotal, valor);
    a.setTexto(kPrograma, QStringLiteral("VAXO2003"));
    a.setTexto(kQuota, QStringLiteral("Quota 1"));
    a.setTexto(kVencimento2, QuotasPavo::vencimento(1));
    a.setTexto(kLivre1, QStringLiteral(" "));
    a.setTexto(kLivre2, QStringLiteral(" "));
    a.setTexto(kVias, QStringLiteral("1"));
    return a;
}
