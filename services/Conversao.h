#pragma once

#include "IAtividadeRuralConversao.h"

#include "model/IdDeclaracao.h"

#include <QString>

class IFachadaVAXO;

// Moves a declaration from one model to the other (full, with itemised
// deductions; simplified, with the flat discount), carrying over what the
// two share, and tells at saving time whether the simplified model would
// serve the taxpayer better. It keeps nothing between calls: every value is
// read through the facade, every question and notice goes through TMsgErro,
// so the windows and the command line answer alike.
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

    // Asks the questions that may forbid the conversion; false when it must
    // not happen. The notice shown on a refusal is also left in motivo, as
    // written above (before the message formatting), when one is given.
    // No identity raises EChamadaInvalida.
    bool podeConverter(const IdDeclaracao* id, QString* motivo = nullptr);

    // Asks for confirmation and converts in the direction the identity's
    // model gives, clears its generated flag and closes the open declaration
    // in the store; false when the user cancelled. No identity raises
    // EChamadaInvalida.
    bool converter(IdDeclaracao* id);

    // The check at saving time of a full-model declaration: when the
    // simplified model leaves the taxpayer strictly better off, offers the
    // conversion; true when it converted.
    bool simplificadaMaisFavoravel(IdDeclaracao* id);

private:
    // A loss to compensate or a loss of earlier years, on either side.
    bool temPrejuizoRural(const IdDeclaracao& id);
    void converterParaSimplificada(IdDeclaracao& id);
    void converterParaCompleta(IdDeclaracao& id);
    static QString textoMaisFavoravel(double restituirSimplificada, double pagarSimplificada,
                                      double restituirCompleta, double pagarCompleta);

    IFachadaVAXO& fachada_;
    IAtividadeRuralConversao& atividadeRural_;
};
