#pragma once

#include "ComparacaoModelos.h"
#include "IAtividadeRuralConversao.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <optional>

class IFachadaVAXO;

// Moves a declaration from one model to the other (full, with itemised
// deductions; simplified, with the flat discount), carrying over what the
// two share, and works out at saving time whether the simplified model would
// serve the taxpayer better. It keeps nothing between calls and asks nothing:
// every value is read through the facade, the answers to the questions that
// may forbid a conversion are given to it, and the notices to show are
// returned for the caller (the use case of a conversion) to show.
class Conversao {
public:
    static inline const QString kParametroInvalido = QStringLiteral("Parametro Invalido");
    static inline const QString kPerguntaRetificadora = QStringLiteral(
        "Não é permitida retificação de declaração que tenha por objeto a troca de modelo, após o prazo previsto "
        "para sua entrega. Continua a conversão?");
    static inline const QString kConversaoCancelada = QStringLiteral("Conversão cancelada");
    static inline const QString kPerguntaPrejuizoRural = QStringLiteral(
        "Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos anteriores ou no "
        "próprio ano-calendário de 2002 e deseja compensá-lo nesta declaração ou em anos posteriores.%l Deseja "
        "compensar o prejuízo?");
    static inline const QString kPrejuizoRuralCompensado = QStringLiteral(
        "Não foi feita a conversão para a Simplificada porque se deseja compensar o prejuízo da atividade rural com "
        "o resultado positivo do ano-calendário de 2002 ou em anos posteriores.");
    static inline const QString kConfirmacao = QStringLiteral(
        "Na conversão da declaração, serão aproveitados os dados comuns aos dois modelos (Completo e Simplificado). "
        "Os demais serão desconsiderados.");
    static inline const QString kTransferidaParaSimplificada =
        QStringLiteral("Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.");
    static inline const QString kTransferidaParaCompleta =
        QStringLiteral("Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.");

    // The favourability window: caption, text, table and question.
    static inline const QString kTituloMaisFavoravel = QStringLiteral("Confirmação");
    static inline const QString kMaisFavoravel =
        QStringLiteral("De acordo com os dados digitados, a tributação simplificada lhe é mais favorável.");
    static inline const QString kResultadoDeclaracao = QStringLiteral("Resultado da Declaração");
    static inline const QString kLinhaSimplificada = QStringLiteral("Simplificada");
    static inline const QString kLinhaCompleta = QStringLiteral("Completa");
    static inline const QString kColunaRestituir = QStringLiteral("Imposto a restituir ");
    static inline const QString kColunaPagar = QStringLiteral("Imposto a pagar");
    static inline const QString kPerguntaTransferir = QStringLiteral(
        "Deseja que o programa transfira os dados da declaração completa para a declaração simplificada?");

    // The simplified discount's cap, and its rate.
    static constexpr double kLimiteDescontoSimplificado = 9400.00;
    static constexpr double kTaxaDescontoSimplificado = 0.20;

    Conversao(IFachadaVAXO& fachada, IAtividadeRuralConversao& atividadeRural);

    // A loss to compensate or a loss of earlier years, on either side, tested
    // in the order the rules give and stopping at the first that holds.
    bool temPrejuizoRural(const IdDeclaracao& id);

    // Whether the conversion may happen, given the answers to its two
    // questions: going on with a rectifying declaration, and compensating a
    // rural loss of a full-model declaration (asked only when there is one).
    // The attention notice that forbids it, unformatted; empty when it may
    // happen. No identity raises EChamadaInvalida.
    QString motivoRecusa(const IdDeclaracao* id, bool continuarRetificadora, bool compensarPrejuizo);

    // Converts in the direction the identity's model gives, clears its
    // generated flag and closes the open declaration in the store. Returns
    // the information to show, unformatted. No identity raises
    // EChamadaInvalida.
    QString converter(IdDeclaracao* id);

    // The check at saving time: the four values of the favourability window
    // for a full-model declaration; none for a simplified one or no identity.
    // Whether to offer the conversion is the comparison's own answer.
    std::optional<ComparacaoModelos> compararModelos(const IdDeclaracao* id);

    // The favourability window's text as one message: its sentence, the
    // table of the four values and its question.
    static QString textoMaisFavoravel(const ComparacaoModelos& valores);

private:
    void converterParaSimplificada(IdDeclaracao& id);
    void converterParaCompleta(IdDeclaracao& id);

    IFachadaVAXO& fachada_;
    IAtividadeRuralConversao& atividadeRural_;
};
