#pragma once

#include "Notificacao.h"

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class DestinoImpressao;
class IFachadaVAXO;

// Printing the payment slip PAVO of a declaration with tax to pay: the plain
// slip of any quota, or the slip with bar code of the first or single quota.
// Each quota is a page with two copies of its slip.
class CasoImprimirPavo {
public:
    static inline const QString kAvisoCodigoBarras = QStringLiteral(
        "O Pavo com código de barras somente poderá ser impresso para pagamento da primeira quota ou quota única. "
        "Este Pavo somente poderá ser utilizado para pagamento dentro do prazo legal.\r\nATENÇÃO : Para a "
        "impressão do Pavo é necessário que o \"driver\" de impressão configurado seja EXATAMENTE o da impressora "
        "em uso.");
    static inline const QString kAvisoSelic = QStringLiteral(
        "O pagamento da 1ª quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas demais "
        "quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de 01/05/2003 até o "
        "mês anterior ao do pgto e 1% no mês do pgto.");
    static inline const QString kFalhaCodigoBarras =
        QStringLiteral("Não foi possivel imprimir o Pavo com código de barras");
    // The quota page.
    static inline const QString kTituloQuotas = QStringLiteral("IMPRESSÃO DE PAVO");
    static inline const QString kSelecioneQuotas = QStringLiteral("Selecione as quotas a serem impressas:");
    static inline const QString kTodasQuotas = QStringLiteral("Todas as quotas");
    // The box of quota 1 to 6.
    static QString legendaQuota(int quota);

    // What a declaration's slips are, for the quota page.
    struct Situacao {
        // How many slips can be printed (n): quotas 1 to n. In the bar-code
        // mode n is at most 1.
        int quotas = 0;
        double valorQuota = 0;
        double saldo = 0;
        // The due date of quotas 1 to n, as dd/mm/yyyy.
        QStringList vencimentos;
        // Shown when the window opens, in order: the bar-code warning (that
        // mode), the SELIC warning (plain mode, n above 1).
        QList<Notificacao> avisos;
        // Why nothing can be printed: "Não existe Pavo a ser impresso" (n is
        // 0: the window shows it and closes), or the R$ 10,00 rule for a
        // quota below it (shown when "Imprimir" is pressed).
        std::optional<Notificacao> recusa;
    };

    // Several declarations printed one after the other.
    struct Resultado {
        QStringList documentos;
        // The bar-code failure of a declaration, the others still printed.
        QList<Notificacao> falhas;
    };

    explicit CasoImprimirPavo(IFachadaVAXO& fachada);

    // The chosen number of quotas is held within the most the balance
    // allows, in memory only.
    Situacao situacao(const IdDeclaracao& id, bool codigoBarras);

    // Draws the slips of the quotas asked, ascending and once each; gives the
    // documents drawn. Raises ERecusaImpressao, nothing drawn, for the
    // situation's refusal, for no quota asked ("Selecione o que deseja
    // imprimir") or a quota above n; and, with its notice as an error, when
    // the slip with bar code cannot be drawn.
    QStringList imprimir(const IdDeclaracao& id, const QList<int>& quotas, bool codigoBarras,
                         DestinoImpressao& destino);

    // Declarations chosen in the list, each printed whole in their order:
    // those without a slip are skipped, every quota 1 to n in the plain
    // mode (no choice and no R$ 10,00 check on this path), quota 1 in the
    // bar-code mode. avisoVarias is the SELIC warning shown once before the
    // first declaration with more than one quota, plain mode only.
    std::optional<Notificacao> avisoVarias(const QList<IdDeclaracaoPtr>& ids, bool codigoBarras);
    Resultado imprimirVarias(const QList<IdDeclaracaoPtr>& ids, bool codigoBarras, DestinoImpressao& destino);

private:
    // One slip: the plain slip of the quota, or the slip with bar code.
    QString imprimirQuota(const IdDeclaracao& id, int quota, int quotas, bool codigoBarras, DestinoImpressao& destino);

    IFachadaVAXO& fachada_;
};
