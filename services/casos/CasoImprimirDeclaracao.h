#pragma once

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class DestinoImpressao;
class IFachadaVAXO;

// Printing a declaration, whole or in parts. The whole declaration is the
// declaration report followed by its rural-activity reports (each side with
// a property) and its variable-income report (with data). The parts are
// named: the sections of the model's report and the three demonstratives;
// the parts page shows them with their captions.
class CasoImprimirDeclaracao {
public:
    static inline const QString kAvisoDemonstrativos = QStringLiteral(
        "Atenção: A impressão dos Demonstrativos de Ganho de Capital e de Moeda Estrangeira pode ser obtida nos "
        "respectivos programas");
    // The declaration list shown when no declaration is open, and its
    // refusal when OK finds none chosen.
    static inline const QString kSelecioneContribuintes =
        QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir.");
    static inline const QString kNenhumContribuinte =
        QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir !");
    // The summary's box stands apart from the two groups of the parts page.
    static inline const QString kResumo = QStringLiteral("resumo");
    static inline const QString kRendaVariavel = QStringLiteral("renda-variavel");
    static inline const QString kAtividadeRuralBrasil = QStringLiteral("atividade-rural-brasil");
    static inline const QString kAtividadeRuralExterior = QStringLiteral("atividade-rural-exterior");

    // One box of the parts page: the part's name and its caption.
    struct Parte {
        QString nome;
        QString legenda;
    };

    // The sections of the model's report in its order ("identificacao" ...
    // "resumo").
    static QList<Parte> quadros(bool completa);
    // "renda-variavel", "atividade-rural-brasil", "atividade-rural-exterior".
    static QList<Parte> demonstrativos();
    // Every name a selection of that model may hold.
    static QStringList nomesPartes(bool completa);
    // The names in `partes` the model does not have, in their order.
    static QStringList partesDesconhecidas(bool completa, const QStringList& partes);

    explicit CasoImprimirDeclaracao(IFachadaVAXO& fachada);

    // Draws the whole declaration without `partes`, else the parts named;
    // gives the names of the documents drawn (none when the parts chosen
    // have nothing to show). A selection of nothing raises ERecusaImpressao
    // ("Selecione o que deseja imprimir"), a name the model does not have
    // EChamadaInvalida.
    QStringList imprimir(const IdDeclaracao& id, DestinoImpressao& destino,
                         const std::optional<QStringList>& partes = std::nullopt);

private:
    IFachadaVAXO& fachada_;
};
