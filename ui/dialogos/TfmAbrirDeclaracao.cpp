/*
 * Lets the user pick one declaration from the register's list frame and returns its identity. The
 * frame is built inside painelLista in single selection, and OK is enabled while a row is
 * selected. Both OK and a double-click store the chosen identity in escolhida_ before accepting,
 * and executar returns it only on acceptance. The print button prints the identity of each
 * top-level row in the tree's current order.
 */
#include "TfmAbrirDeclaracao.h"

#include "ui_TfmAbrirDeclaracao.h"

#include "FachadaJanelas.h"
#include "ImpressoraPrograma.h"
#include "JanelaAjuda.h"
#include "dialogos/TfrListaIdDeclaracoes.h"

#include "core/TMsgErro.h"
#include "services/casos/CasoImprimirRelacao.h"

#include <QTreeWidget>

TfmAbrirDeclaracao::TfmAbrirDeclaracao(QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfmAbrirDeclaracao>())
{
    ui_->setupUi(this);
    resize(540, 380);
    lista_ = new TfrListaIdDeclaracoes(ui_->painelLista);
    lista_->setObjectName(QStringLiteral("TfrListaIdDeclaracoes"));
    lista_->setSelecaoMultipla(false);
    lista_->ativar(ui_->painelLista, nullptr);
    QTreeWidget* arvore = lista_->lista();
    connect(arvore, &QTreeWidget::itemSelectionChanged, this,
            [this, arvore] { ui_->botaoOK->setEnabled(!arvore->selectedItems().isEmpty()); });
    // A double-click accepts directly, without aoConfirmar's empty-selection check. A null row is
    // ignored.
    connect(arvore, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* linha) {
        if (linha) {
            escolhida_ = TfrListaIdDeclaracoes::identidade(linha);
            accept();
        }
    });
    connect(ui_->botaoOK, &QPushButton::clicked, this, &TfmAbrirDeclaracao::aoConfirmar);
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this] { JanelaAjuda::mostrar(kContextoAjuda, this); });
    JanelaAjuda::ligarTeclaAjuda(this, kContextoAjuda);
    // The list as it is shown, in its order.
    ImpressoraPrograma::ligarBotao(
        ui_->botaoImprimir, [] { return QStringLiteral("Relação-VAXO2003"); },
        [arvore](DestinoImpressao& destino) {
            QList<IdDeclaracaoPtr> ids;
            for (int i = 0; i < arvore->topLevelItemCount(); ++i)
                ids << TfrListaIdDeclaracoes::identidade(arvore->topLevelItem(i));
            CasoImprimirRelacao(FachadaJanelas::fachada()).imprimir(ids, destino);
        });
}

TfmAbrirDeclaracao::~TfmAbrirDeclaracao() = default;

void TfmAbrirDeclaracao::aoConfirmar()
{
    const QList<QTreeWidgetItem*> selecao = lista_->lista()->selectedItems();
    // With no row selected, the user is told and the dialog stays open.
    if (selecao.isEmpty()) {
        TMsgErro::ExibirDialogo(QStringLiteral("Nenhuma Declaração selecionada."), QStringLiteral("VAXO2003"), 0,
                                Botao::Ok, TipoDialogo::Personalizado);
        return;
    }
    escolhida_ = TfrListaIdDeclaracoes::identidade(selecao.first());
    accept();
}

IdDeclaracaoPtr TfmAbrirDeclaracao::executar(QWidget* pai)
{
    TfmAbrirDeclaracao dialogo(pai);
    // A rejected dialog returns an empty identity.
    return dialogo.exec() == QDialog::Accepted ? dialogo.escolhida_ : IdDeclaracaoPtr();
}
