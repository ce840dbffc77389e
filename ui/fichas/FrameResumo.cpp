/*
 * Builds the summary screen's widgets once, from the first ResumoDeclaracao it gets, then
 * refreshes their values on every fill. preencher makes a fresh summary from the facade and the
 * open declaration, runs montar on the first fill only, sets every known field by name, lets the
 * subclass fill its own parts, and finally shows or hides the limit notices. Groups are inserted
 * from position 0, so they end up above the notice label made in the constructor, and a stretch at
 * the very end pushes everything up.
 */
#include "FrameResumo.h"

#include "campos/CampoValor.h"

#include "services/IFachadaVAXO.h"
#include "services/ResumoDeclaracao.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// The notice label stays hidden until a fill finds notices to show.
FrameResumo::FrameResumo(QWidget* pai)
    : TFrameGenerico(pai), disposicao_(new QVBoxLayout(this)), avisos_(new QLabel(this))
{
    avisos_->setObjectName(QStringLiteral("avisosLimite"));
    avisos_->setWordWrap(true);
    avisos_->setFrameShape(QFrame::StyledPanel);
    avisos_->setMargin(6);
    avisos_->hide();
    disposicao_->addWidget(avisos_);
}

FrameResumo::~FrameResumo() = default;

// The id argument is ignored; preencher reads the declaration through getIdDeclaracao.
void FrameResumo::abrir(const IdDeclaracaoPtr&)
{
    preencher();
}

void FrameResumo::atualizar()
{
    // A refresh is skipped when no declaration is open or the screen is hidden, whereas abrir
    // always fills.
    if (getIdDeclaracao() && isVisible())
        preencher();
}

// The section's name doubles as the box's title.
FrameResumo::Grupo FrameResumo::daSecao(const QString& secao, const QStringList& excluidos)
{
    Grupo g;
    g.titulo = secao;
    g.secao = secao;
    g.excluidos = excluidos;
    return g;
}

FrameResumo::Grupo FrameResumo::deCampos(const QString& titulo, const QStringList& campos, const QStringList& legendas)
{
    Grupo g;
    g.titulo = titulo;
    g.campos = campos;
    g.legendas = legendas;
    return g;
}

FrameResumo::Grupo FrameResumo::deParte(QWidget* parte)
{
    Grupo g;
    g.parte = parte;
    return g;
}

void FrameResumo::preencherPartes(const ResumoDeclaracao&) {}

QStringList FrameResumo::avisosLimite() const
{
    return {};
}

void FrameResumo::preencher()
{
    // The summary is built again on every fill, so the values always come from the declaration's
    // current state.
    const ResumoDeclaracao resumo(fachada(), *getIdDeclaracao());
    // The layout is built on the first fill only, so grupos is asked just once; a later change of
    // isCompleta does not rebuild the screen.
    if (!montado_)
        montar(resumo);
    for (auto it = campos_.cbegin(); it != campos_.cend(); ++it)
        it.value()->setValor(resumo.valor(it.key()));
    preencherPartes(resumo);
    const QStringList avisos = avisosLimite();
    avisos_->setText(avisos.join(QStringLiteral("\n\n")));
    avisos_->setVisible(!avisos.isEmpty());
}

void FrameResumo::montar(const ResumoDeclaracao& resumo)
{
    montado_ = true;
    // posicao is the insert index. Starting at 0 puts every group ahead of the notice label
    // already in the layout.
    int posicao = 0;
    for (const Grupo& g : grupos(resumo.isCompleta())) {
        if (g.parte) {
            disposicao_->insertWidget(posicao++, g.parte);
            continue;
        }
        QStringList nomes = g.campos;
        QStringList legendas = g.legendas;
        if (!g.secao.isEmpty()) {
            for (const LinhaResumo& linha : resumo.linhas()) {
                // Count rows and excluded fields are skipped; the other rows of the section follow
                // any fields the group names itself.
                if (linha.secao == g.secao && !linha.contagem && !g.excluidos.contains(linha.campo)) {
                    nomes.append(linha.campo);
                    legendas.append(linha.legenda);
                }
            }
        }
        auto* caixa = new QGroupBox(g.titulo, this);
        // Boxes are named grupo1, grupo2 and so on by the number of boxes made so far; parts do
        // not count toward this number.
        caixa->setObjectName(QStringLiteral("grupo") + QString::number(caixas_.size() + 1));
        caixa->setAccessibleName(g.titulo);
        auto* formulario = new QFormLayout(caixa);
        formulario->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        formulario->setLabelAlignment(Qt::AlignLeft);
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            const QString& nome = nomes[i];
            // A missing or empty caption falls back to the description's caption for the field,
            // and then to the field's name.
            QString legenda = i < legendas.size() ? legendas[i] : QString();
            if (legenda.isEmpty()) {
                const LinhaResumo* linha = resumo.linha(nome);
                legenda = linha ? linha->legenda : nome;
            }
            auto* valor = new CampoValor(caixa);
            valor->setCalculado(true);
            valor->setObjectName(QStringLiteral("valor_") + nome);
            auto* rotulo = new QLabel(legenda, caixa);
            rotulo->setObjectName(QStringLiteral("rotulo_") + nome);
            rotulo->setBuddy(valor);
            formulario->addRow(rotulo, valor);
            // If a name appears twice, QHash::insert keeps only the later widget, so only that one
            // receives values.
            campos_.insert(nome, valor);
        }
        // Boxes with the same title replace one another here, so grupo returns the last one made.
        caixas_.insert(g.titulo, caixa);
        disposicao_->insertWidget(posicao++, caixa);
    }
    // The stretch comes after the notice label, so groups, notices and parts all stay at the top.
    disposicao_->addStretch(1);
}
