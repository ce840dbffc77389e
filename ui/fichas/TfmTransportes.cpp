/*
 * Shows the simplified model's carried amounts as three read-only groups, each made of field keys
 * and their numbered captions, and puts an informative notice under them.
 */
#include "TfmTransportes.h"

#include <QLabel>
#include <QVBoxLayout>

TfmTransportes::TfmTransportes(QWidget* pai) : FrameResumo(pai)
{
    // The stored notice holds a carriage return before its line feed; removing it leaves the label
    // a single line break.
    auto* aviso = new QLabel(QString(kAvisoInformativo).remove(u'\r'), this);
    aviso->setObjectName(QStringLiteral("avisoInformativo"));
    aviso->setWordWrap(true);
    // The notice is appended to the base's layout.
    disposicao()->addWidget(aviso);
}

QList<FrameResumo::Grupo> TfmTransportes::grupos(bool) const
{
    // Keys and captions are listed in the same order, one caption per key: one in the first group,
    // four in the exempt group and five in the exclusive group, each ending with its subtotal.
    return {deCampos(QStringLiteral("RENDIMENTOS TRIBUTÁVEIS"), {QStringLiteral("TR_01")},
                     {QStringLiteral("01. Resultado tributável da atividade rural")}),
            deCampos(QStringLiteral("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"),
                     {QStringLiteral("TR_02"), QStringLiteral("TR_03"), QStringLiteral("TR_04"),
                      QStringLiteral("TR_SUBTOTAL_ISENTOS")},
                     {QStringLiteral("02. Parcela isenta da atividade rural"),
                      QStringLiteral("03. Parcela isenta de ganhos de capital"),
                      QStringLiteral("04. Parcela isenta de ganhos de capital em moeda estrangeira"),
                      QStringLiteral("Subtotal")}),
            deCampos(QStringLiteral("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA"),
                     {QStringLiteral("TR_05"), QStringLiteral("TR_06"), QStringLiteral("TR_07"),
                      QStringLiteral("TR_08"), QStringLiteral("TR_SUBTOTAL_EXCLUSIVOS")},
                     {QStringLiteral("05. Ganhos de capital na alienação de bens e direitos"),
                      QStringLiteral("06. Ganhos de capital em moeda estrangeira - bens, direitos e aplicações "
                                     "financeiras"),
                      QStringLiteral("07. Ganhos de capital em moeda estrangeira em espécie"),
                      QStringLiteral("08. Ganhos líquidos em renda variável"), QStringLiteral("Subtotal")})};
}
