/*
 * Shows a dialog with a tree of occupation groups, each holding its occupations as children. Only
 * occupation items carry a code under kPapelCodigo, and groups can't be selected. codigo returns
 * that code from the current item, or empty for a group or no item. Because of this, the OK button
 * and activation both act only on occupations. The item matching atual starts current and scrolled
 * into view.
 */
#include "TfrOcupacaoPrincipal.h"

#include "ui_TfrOcupacaoPrincipal.h"

#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorTabela.h"

#include <QHeaderView>
#include <QPushButton>

namespace {

// Data role holding an occupation's code; group items never get it, so an empty value marks a
// group.
constexpr int kPapelCodigo = Qt::UserRole;

} // namespace

TfrOcupacaoPrincipal::TfrOcupacaoPrincipal(const std::shared_ptr<IIteratorTabela>& grupos, const QString& atual,
                                           QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrOcupacaoPrincipal>())
{
    ui_->setupUi(this);
    QTreeWidget* arvore = ui_->arvoreOcupacoes;
    arvore->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Ocupação")});
    arvore->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    QTreeWidgetItem* escolhido = nullptr;
    if (grupos) {
        // Rewinds the iterator so every group is read, whatever its position before.
        grupos->setPosicao(0);
        while (const ElementoTabela* grupo = grupos->proximo()) {
            auto* noGrupo = new QTreeWidgetItem(arvore, {grupo->getCodigo(), grupo->getDescricao()});
            // Only ItemIsEnabled, so a group can be opened but not selected as a choice.
            noGrupo->setFlags(Qt::ItemIsEnabled);
            const auto* composto = dynamic_cast<const ElementoTabelaComposite*>(grupo);
            // A group that is not composite, or has no sub-elements, is shown without children.
            const auto filhos = composto ? composto->getSubElementos() : nullptr;
            if (!filhos)
                continue;
            // The group's children live in a shared list: read it, do not move its cursor.
            for (const auto& ocupacao : *filhos->getLista()) {
                auto* no = new QTreeWidgetItem(noGrupo, {ocupacao->getCodigo(), ocupacao->getDescricao()});
                no->setData(0, kPapelCodigo, ocupacao->getCodigo());
                no->setToolTip(1, ocupacao->getDescricao());
                // When codes repeat, the last match becomes current.
                if (!atual.isEmpty() && ocupacao->getCodigo() == atual)
                    escolhido = no;
            }
        }
    }
    if (escolhido) {
        arvore->setCurrentItem(escolhido);
        arvore->scrollToItem(escolhido);
    }
    connect(arvore, &QTreeWidget::itemSelectionChanged, this, &TfrOcupacaoPrincipal::aoMudarSelecao);
    connect(arvore, &QTreeWidget::itemActivated, this, &TfrOcupacaoPrincipal::aoAtivar);
    connect(ui_->botaoOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Sets OK's first state to match the preselected item.
    aoMudarSelecao();
}

TfrOcupacaoPrincipal::~TfrOcupacaoPrincipal() = default;

QString TfrOcupacaoPrincipal::codigo() const
{
    const QTreeWidgetItem* item = ui_->arvoreOcupacoes->currentItem();
    return item ? item->data(0, kPapelCodigo).toString() : QString();
}

void TfrOcupacaoPrincipal::aoMudarSelecao()
{
    ui_->botaoOk->setEnabled(!codigo().isEmpty());
}

void TfrOcupacaoPrincipal::aoAtivar(QTreeWidgetItem* item)
{
    // Activating a group item has no code and does not accept.
    if (item && !item->data(0, kPapelCodigo).toString().isEmpty())
        accept();
}
