/*
 * Shows the open declaration's result under both models in one row of labels: a bold title, one
 * label per model, a stretch and a conclusion. The constructor builds the row and starts it blank
 * through limpar. atualizar works the figures out through ResultadoModelos, keeps them for
 * completa() and simplificada(), writes each model's line with texto, and bolds the model that
 * ResultadoModelos names as better.
 */
#include "BarraResultado.h"

#include "core/Formatador.h"
#include "services/IFachadaVAXO.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QLabel* novoRotulo(QWidget* pai, const QString& nome)
{
    // Each label is owned by the bar and shows its text as plain text.
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setTextFormat(Qt::PlainText);
    // In a narrow window the figures wrap rather than widen the window.
    rotulo->setWordWrap(true);
    return rotulo;
}

} // namespace

BarraResultado::BarraResultado(QWidget* pai)
    : QFrame(pai)
    , titulo_(novoRotulo(this, QStringLiteral("resultadoTitulo")))
    , rotuloCompleta_(novoRotulo(this, QStringLiteral("resultadoCompleta")))
    , rotuloSimplificada_(novoRotulo(this, QStringLiteral("resultadoSimplificada")))
    , conclusao_(novoRotulo(this, QStringLiteral("resultadoConclusao")))
{
    setObjectName(QStringLiteral("barraResultado"));
    setAccessibleName(QStringLiteral("Resultado da declaração nos dois modelos"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto* disposicao = new QHBoxLayout(this);
    disposicao->setContentsMargins(8, 3, 8, 3);
    disposicao->setSpacing(18);
    titulo_->setText(QStringLiteral("Resultado:"));
    QFont negrito = titulo_->font();
    negrito.setBold(true);
    titulo_->setFont(negrito);
    // The title alone stays on one line.
    titulo_->setWordWrap(false);
    disposicao->addWidget(titulo_);
    disposicao->addWidget(rotuloCompleta_);
    disposicao->addWidget(rotuloSimplificada_);
    disposicao->addStretch(1);
    disposicao->addWidget(conclusao_);
    // Vertically the bar never shrinks below its size hint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    limpar();
}

// Paying is checked before refunding, so a result with both above zero reads as tax to pay. With
// neither above zero, or both negative, it reads as neither. For example, pagar 0 and restituir
// 150.5 give the refund line.
QString BarraResultado::texto(const ResultadoModelos::Resultado& resultado)
{
    if (resultado.pagar > 0)
        return QStringLiteral("Imposto a pagar R$ ") + Formatador::formataValor(resultado.pagar);
    if (resultado.restituir > 0)
        return QStringLiteral("Imposto a restituir R$ ") + Formatador::formataValor(resultado.restituir);
    return QStringLiteral("Sem imposto a pagar ou a restituir");
}

// Keeps the title. The constructor calls it so the bar starts blank.
void BarraResultado::limpar()
{
    completa_ = {};
    simplificada_ = {};
    rotuloCompleta_->clear();
    rotuloSimplificada_->clear();
    conclusao_->clear();
}

void BarraResultado::atualizar(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    const ResultadoModelos resultado(fachada, id);
    completa_ = resultado.completa();
    simplificada_ = resultado.simplificada();
    // The model of the declaration is marked, the one that pays less named.
    const QString marca = QStringLiteral(" (esta declaração)");
    rotuloCompleta_->setText(QStringLiteral("Completa: ") + texto(completa_) + (resultado.isCompleta() ? marca : QString()));
    rotuloSimplificada_->setText(QStringLiteral("Simplificada: ") + texto(simplificada_)
                                 + (resultado.isCompleta() ? QString() : marca));
    // Both model labels go back to normal weight first, so the bold of an earlier call does not
    // linger when the better model changes.
    QFont fonte = rotuloCompleta_->font();
    fonte.setBold(false);
    rotuloCompleta_->setFont(fonte);
    rotuloSimplificada_->setFont(fonte);
    fonte.setBold(true);
    switch (resultado.melhor()) {
    case ResultadoModelos::Melhor::kCompleta:
        rotuloCompleta_->setFont(fonte);
        conclusao_->setText(QStringLiteral("O modelo completo é mais favorável"));
        break;
    case ResultadoModelos::Melhor::kSimplificada:
        rotuloSimplificada_->setFont(fonte);
        conclusao_->setText(QStringLiteral("O modelo simplificado é mais favorável"));
        break;
    // When neither model is better, neither label is bold.
    case ResultadoModelos::Melhor::kNenhum:
        conclusao_->setText(QStringLiteral("Os dois modelos dão o mesmo resultado"));
        break;
    }
}
