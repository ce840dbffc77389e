/*
 * Builds and drives the shared list screen: montar lays out the navigator, item caption, a
 * splitter with the ficha's form over a sortable table, and the order and search group, and routes
 * every button, row click and search through TratamentoFalhas::protegido. indice_ is the current
 * item's position in the ficha's collection; the table reaches it through a proxy, so rows are
 * mapped both ways. Every move passes through deixarItem, which finishes the field being typed,
 * asks podeDeixarItem and saves a changed item. While the form is filled, mostrando_ keeps
 * itemAlterado and the aoSair work from treating that as a user change.
 */
#include "TFrameLista.h"

#include "TVAXONavigator.h"
#include "TratamentoFalhas.h"
#include "campos/CaixaCodigo.h"
#include "campos/ModeloTabelaLista.h"

#include "core/TMsgErro.h"
#include "model/IRepositorioLista.h"
#include "model/Pendencia.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

TFrameLista::TFrameLista(QWidget* pai) : TFrameGenerico(pai) {}

TFrameLista::~TFrameLista() = default;

void TFrameLista::montar(QWidget* formulario, QWidget* painelItem, const Descricao& descricao)
{
    descricao_ = descricao;
    formulario_ = formulario;
    painelItem_ = painelItem;
    formulario_->setObjectName(QStringLiteral("formularioItem"));

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(6, 6, 6, 6);

    auto* topo = new QHBoxLayout;
    navegador_ = new TVAXONavigator(this);
    navegador_->setObjectName(QStringLiteral("navegador"));
    navegador_->setVisibleButtons(TVAXONavigator::kBotoesFicha);
    navegador_->setHints(descricao.dicas);
    navegador_->setAccessibleName(getTitulo());
    rotuloItem_ = new QLabel(this);
    rotuloItem_->setObjectName(QStringLiteral("rotuloItem"));
    QFont negrito = rotuloItem_->font();
    negrito.setBold(true);
    rotuloItem_->setFont(negrito);
    topo->addWidget(navegador_);
    topo->addSpacing(12);
    topo->addWidget(rotuloItem_, 1);
    disposicao->addLayout(topo);

    // The item's form above, every item of the ficha below: the divider lets
    // the user give either more room.
    divisao_ = new QSplitter(Qt::Vertical, this);
    divisao_->setObjectName(QStringLiteral("divisaoItemTabela"));
    divisao_->setChildrenCollapsible(false);
    auto* rolagem = new QScrollArea(divisao_);
    rolagem->setObjectName(QStringLiteral("rolagemFormulario"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(formulario_);
    divisao_->addWidget(rolagem);

    tabela_ = new QTableView(divisao_);
    tabela_->setObjectName(QStringLiteral("tabelaItens"));
    tabela_->setAccessibleName(getTitulo());
    // The model asks the ficha for its row count and cells through these two callbacks each time
    // it is reloaded.
    modelo_ = new ModeloTabelaLista(
        descricao.colunas, [this] { return quantidadeItens(); },
        [this](int linha, int coluna) { return celula(linha, coluna); }, this);
    ordenacao_ = new QSortFilterProxyModel(this);
    ordenacao_->setSourceModel(modelo_);
    // Sorting uses the edit role, so amounts and dates sort by value, not by their display text.
    ordenacao_->setSortRole(Qt::EditRole);
    // A row does not jump away while its item is being typed.
    ordenacao_->setDynamicSortFilter(false);
    tabela_->setModel(ordenacao_);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setAlternatingRowColors(true);
    tabela_->setWordWrap(false);
    tabela_->verticalHeader()->hide();
    tabela_->verticalHeader()->setDefaultSectionSize(tabela_->fontMetrics().height() + 6);
    // Columns as wide as their caption or an amount of millions; the
    // elastic one takes what is left.
    QHeaderView* cabecalho = tabela_->horizontalHeader();
    const QFontMetrics medidas(cabecalho->font());
    for (int c = 0; c < descricao.colunas.size(); ++c) {
        const QString& titulo = descricao.colunas.at(c);
        // Column 0 is sized for a five-digit item number, columns whose caption has CPF or CNPJ
        // for a formatted CNPJ, and all others for an amount in the tens of millions.
        const QString amostra = c == 0 ? QStringLiteral("00000")
            : titulo.contains(u"CPF") || titulo.contains(u"CNPJ") ? QStringLiteral("00.000.000/0000-00")
                                                                  : QStringLiteral("00.000.000,00");
        const int quantia = medidas.horizontalAdvance(amostra);
        // Each column gets the wider of its sample and its caption plus 24 pixels of margin.
        cabecalho->resizeSection(c, qMax(quantia, medidas.horizontalAdvance(titulo)) + 24);
    }
    // An out-of-range colunaElastica, such as -1, leaves every column at its fixed width.
    if (descricao.colunaElastica >= 0 && descricao.colunaElastica < descricao.colunas.size())
        cabecalho->setSectionResizeMode(descricao.colunaElastica, QHeaderView::Stretch);
    // No column is sorted at first, so rows appear in the collection's own order until a header is
    // clicked.
    cabecalho->setSortIndicator(-1, Qt::AscendingOrder);
    tabela_->setSortingEnabled(true);
    divisao_->addWidget(tabela_);
    divisao_->setStretchFactor(0, 3);
    divisao_->setStretchFactor(1, 2);
    disposicao->addWidget(divisao_, 1);
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // selecionando_ is raised while selecionarLinha moves the row itself; without it
                // that move would be taken as a click and call irPara again.
                if (!selecionando_ && atual.isValid())
                    TratamentoFalhas::protegido([&] { aoClicarLinha(atual); });
            });

    grupoOrdem_ = new QGroupBox(QStringLiteral("Ordem"), this);
    grupoOrdem_->setObjectName(QStringLiteral("grupoOrdem"));
    auto* ordem = new QHBoxLayout(grupoOrdem_);
    radioOrdemNumero_ = new QRadioButton(QStringLiteral("N° do Item"), grupoOrdem_);
    radioOrdemNumero_->setObjectName(QStringLiteral("radioOrdemNumero"));
    radioOrdemNumero_->setChecked(true);
    ordem->addWidget(radioOrdemNumero_);
    if (!descricao.legendaOrdemCodigo.isEmpty()) {
        radioOrdemCodigo_ = new QRadioButton(descricao.legendaOrdemCodigo, grupoOrdem_);
        radioOrdemCodigo_->setObjectName(QStringLiteral("radioOrdemCodigo"));
        ordem->addWidget(radioOrdemCodigo_);
    } else {
        // One order only: nothing to choose.
        radioOrdemNumero_->hide();
    }
    ordem->addSpacing(12);
    rotuloBuscaNumero_ = new QLabel(QStringLiteral("N° do Item:"), grupoOrdem_);
    rotuloBuscaNumero_->setObjectName(QStringLiteral("rotuloBuscaNumero"));
    editBuscaNumero_ = new QLineEdit(grupoOrdem_);
    editBuscaNumero_->setObjectName(QStringLiteral("editBuscaNumero"));
    // Only whole numbers from 1 to 999999 can be typed; numbers above the item count are ignored
    // by aoBuscarNumero.
    editBuscaNumero_->setValidator(new QIntValidator(1, 999999, editBuscaNumero_));
    editBuscaNumero_->setMaximumWidth(80);
    rotuloBuscaNumero_->setBuddy(editBuscaNumero_);
    ordem->addWidget(rotuloBuscaNumero_);
    ordem->addWidget(editBuscaNumero_);
    connect(editBuscaNumero_, &QLineEdit::textEdited, this,
            [this] { TratamentoFalhas::protegido([this] { aoBuscarNumero(); }); });
    if (radioOrdemCodigo_) {
        rotuloBuscaCodigo_ = new QLabel(descricao.legendaBuscaCodigo, grupoOrdem_);
        rotuloBuscaCodigo_->setObjectName(QStringLiteral("rotuloBuscaCodigo"));
        caixaBusca_ = new CaixaCodigo(grupoOrdem_);
        caixaBusca_->setObjectName(QStringLiteral("caixaBuscaCodigo"));
        rotuloBuscaCodigo_->setBuddy(caixaBusca_);
        ordem->addWidget(rotuloBuscaCodigo_);
        ordem->addWidget(caixaBusca_);
        // The code search stays hidden until the code order is chosen, since the number order
        // starts checked.
        rotuloBuscaCodigo_->hide();
        caixaBusca_->hide();
        connect(caixaBusca_, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) {
            TratamentoFalhas::protegido([&] { aoBuscarCodigo(codigo); });
        });
        const auto escolher = [this](bool porCodigo) {
            mostrarBusca(porCodigo);
            TratamentoFalhas::protegido([&] { aplicarOrdem(porCodigo ? kOrdemCodigo : kOrdemInclusao); });
        };
        connect(radioOrdemNumero_, &QRadioButton::clicked, this, [escolher] { escolher(false); });
        connect(radioOrdemCodigo_, &QRadioButton::clicked, this, [escolher] { escolher(true); });
    }
    ordem->addStretch(1);
    disposicao->addWidget(grupoOrdem_);

    connect(navegador_, &TVAXONavigator::beforeBtnFirst, this, [this] { TratamentoFalhas::protegido([this] { primeiroItem(); }); });
    connect(navegador_, &TVAXONavigator::beforeBtnPrior, this, [this] { TratamentoFalhas::protegido([this] { itemAnterior(); }); });
    connect(navegador_, &TVAXONavigator::beforeBtnNext, this, [this] { TratamentoFalhas::protegido([this] { proximoItem(); }); });
    connect(navegador_, &TVAXONavigator::beforeBtnLast, this, [this] { TratamentoFalhas::protegido([this] { ultimoItem(); }); });
    connect(navegador_, &TVAXONavigator::beforeBtnInsert, this, [this] { TratamentoFalhas::protegido([this] { novoItem(); }); });
    connect(navegador_, &TVAXONavigator::beforeBtnDelete, this, [this] { TratamentoFalhas::protegido([this] { excluirItem(); }); });
}

void TFrameLista::mostrarBusca(bool porCodigo)
{
    rotuloBuscaNumero_->setVisible(!porCodigo);
    editBuscaNumero_->setVisible(!porCodigo);
    rotuloBuscaCodigo_->setVisible(porCodigo);
    caixaBusca_->setVisible(porCodigo);
}

int TFrameLista::ordenarColecao(int, int indiceAtual)
{
    return indiceAtual;
}

void TFrameLista::showEvent(QShowEvent* evento)
{
    TFrameGenerico::showEvent(evento);
    // Deferred to the event loop so the splitter already has its laid-out height when it is
    // divided.
    if (!dividida_)
        QTimer::singleShot(0, this, [this] { dividirAltura(); });
}

void TFrameLista::dividirAltura()
{
    const int total = divisao_->height();
    const int formulario = formulario_->sizeHint().height() + 4;
    // A zero height leaves dividida_ unset, so the next show tries again.
    if (dividida_ || total <= 0)
        return;
    dividida_ = true;
    // The table is kept at least six rows high.
    const int minimoTabela = 6 * tabela_->verticalHeader()->defaultSectionSize();
    // Example with 20-pixel rows (minimum 120) and a total of 500: a 300-pixel form gives sizes
    // 300 and 200; a 450-pixel form gives 380 and 120. Below 240 the splitter keeps its own sizes,
    // and the division is not tried again.
    if (total >= 2 * minimoTabela)
        divisao_->setSizes({qMin(formulario, total - minimoTabela), qMax(minimoTabela, total - formulario)});
}

int TFrameLista::buscarCodigo(const QString&) const
{
    // With no search by code, every code is reported as not found.
    return -1;
}

void TFrameLista::abrir(const IdDeclaracaoPtr&)
{
    // mostrando_ is held while the collection is loaded, so nothing done by the ficha here counts
    // as a change.
    mostrando_ = true;
    preencherTabelas();
    recuperarColecao(kOrdemAtual);
    // The view of the repository may have been put in another order by the
    // pending-item check: the frame's choice decides.
    if (radioOrdemCodigo_)
        ordenarColecao(radioOrdemCodigo_->isChecked() ? kOrdemCodigo : kOrdemInclusao, -1);
    mostrando_ = false;
    inserindo_ = false;
    itemAlterado_ = false;
    modelo_->recarregar();
    // The first item becomes current, or none when the collection is empty.
    mostrar(quantidadeItens() > 0 ? 0 : -1);
    mostrarTotais();
}

void TFrameLista::abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // A pending item's number is its position in inclusion order.
    if (radioOrdemCodigo_ && radioOrdemCodigo_->isChecked()) {
        radioOrdemNumero_->setChecked(true);
        mostrarBusca(false);
    }
    abrir(id);
    const int numero = pendencia.getNumero();
    // A number out of range, e.g. 7 in a list of 5, leaves the first item shown; the field is
    // focused anyway.
    if (numero >= 1 && numero <= quantidadeItens())
        mostrar(numero - 1);
    focarPendencia(pendencia.getCampo());
}

void TFrameLista::salvar()
{
    // The changed mark of the frame is left as it is.
    gravarFicha();
    itemAlterado_ = false;
}

void TFrameLista::atualizar()
{
    mostrarTotais();
}

void TFrameLista::mostrar(int indice)
{
    indice_ = indice;
    // Filling the form fires the fields' change signals; mostrando_ makes itemAlterado and the
    // focus-out work ignore them.
    mostrando_ = true;
    mostrarItem(indice);
    mostrando_ = false;
    // Index 2 shows the caption followed by 3; with no item the caption is empty.
    rotuloItem_->setText(indice >= 0 ? descricao_.rotuloItem + QString::number(indice + 1) : QString());
    habilitar();
    selecionarLinha();
}

void TFrameLista::habilitar()
{
    const bool vazia = quantidadeItens() == 0;
    if (vazia) {
        navegador_->somenteIncluir();
    } else {
        for (auto botao : {TVAXONavigator::nbFirst, TVAXONavigator::nbPrior, TVAXONavigator::nbNext,
                           TVAXONavigator::nbLast, TVAXONavigator::nbInsert, TVAXONavigator::nbDelete})
            navegador_->setBotaoHabilitado(botao, true);
    }
    painelItem_->setEnabled(!vazia);
}

void TFrameLista::selecionarLinha()
{
    selecionando_ = true;
    if (indice_ >= 0) {
        // The table may be sorted, so the item's row in the collection is mapped to its row in the
        // proxy before it is selected.
        const QModelIndex linha = ordenacao_->mapFromSource(modelo_->index(indice_, 0));
        tabela_->selectionModel()->setCurrentIndex(linha, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        tabela_->scrollTo(linha);
    } else {
        tabela_->selectionModel()->clear();
    }
    selecionando_ = false;
}

void TFrameLista::concluirEdicao()
{
    // The field being typed does its leaving work (storing, checking) while
    // its item is still the current one.
    QWidget* foco = QApplication::focusWidget();
    // Taking the focus into the frame fires FocusOut on the field, which runs its aoSair work
    // through eventFilter.
    if (foco && formulario_->isAncestorOf(foco))
        setFocus(Qt::OtherFocusReason);
}

bool TFrameLista::deixarItem()
{
    concluirEdicao();
    // podeDeixarItem is asked only when there is a current item; its false keeps the current item
    // and nothing is saved.
    if (indice_ >= 0 && !podeDeixarItem())
        return false;
    if (itemAlterado_) {
        gravarFicha();
        itemAlterado_ = false;
        // The frame's changed mark is cleared because the ficha has just been saved.
        setAlterado(false);
    }
    // Leaving ends an insertion, so a later "new" adds an item again.
    inserindo_ = false;
    return true;
}

void TFrameLista::irPara(int indice)
{
    if (indice < 0 || indice >= quantidadeItens())
        return;
    // A click on the current row only brings the selection back to it.
    if (indice == indice_) {
        selecionarLinha();
        return;
    }
    // QPointer turns null if the field is destroyed while the item is left or shown, so the focus
    // is never restored to a deleted widget.
    QPointer<QWidget> foco = QApplication::focusWidget();
    if (!deixarItem()) {
        // The ficha kept the item and put the cursor where it wants it; the
        // table goes back to its row once its own selection is over.
        QTimer::singleShot(0, this, [this] { selecionarLinha(); });
        return;
    }
    mostrar(indice);
    // The keyboard user stays in the field he was typing in.
    if (foco && foco != this && formulario_->isAncestorOf(foco) && foco->isEnabled() && foco->isVisible())
        foco->setFocus(Qt::OtherFocusReason);
}

void TFrameLista::primeiroItem()
{
    irPara(0);
}

void TFrameLista::ultimoItem()
{
    irPara(quantidadeItens() - 1);
}

void TFrameLista::itemAnterior()
{
    if (indice_ > 0)
        irPara(indice_ - 1);
}

void TFrameLista::proximoItem()
{
    if (indice_ + 1 < quantidadeItens())
        irPara(indice_ + 1);
}

void TFrameLista::novoItem()
{
    // The new item is still untouched: it is the one to fill.
    if (inserindo_ && indice_ >= 0)
        return;
    if (!deixarItem())
        return;
    const int novo = incluirNovo();
    // The model is reloaded before mostrar, so the new row exists when selecionarLinha selects it.
    modelo_->recarregar();
    inserindo_ = true;
    // The frame is marked changed because incluirNovo already added the item through the facade.
    setAlterado(true);
    mostrar(novo);
    mostrarTotais();
    if (QWidget* inicial = getControleInicial(); inicial && inicial->isEnabled())
        inicial->setFocus(Qt::OtherFocusReason);
}

void TFrameLista::excluirItem()
{
    if (indice_ < 0 || quantidadeItens() == 0)
        return;
    if (TMsgErro::MsgConfirmacao(descricao_.perguntaExcluir) != Botao::Sim)
        return;
    // The field being typed belongs to the item going away: its leaving work
    // must not reach the item that takes its place.
    mostrando_ = true;
    concluirEdicao();
    mostrando_ = false;
    const int indice = indice_;
    excluir(indice);
    // No item is current while the ficha is saved and the model reloaded.
    indice_ = -1;
    itemAlterado_ = false;
    inserindo_ = false;
    gravarFicha();
    setAlterado(false);
    modelo_->recarregar();
    const int restantes = quantidadeItens();
    // Deleting index 1 of 5 shows index 1, the next item moved up; deleting index 4 of 5 shows
    // index 3, the previous one; deleting the only item leaves none.
    mostrar(restantes == 0 ? -1 : qMin(indice, restantes - 1));
    mostrarTotais();
}

void TFrameLista::aplicarOrdem(int ordem)
{
    // The field's leaving work runs while indice_ still points at the item in the old order.
    concluirEdicao();
    // The default ordenarColecao leaves the order and position unchanged.
    indice_ = ordenarColecao(ordem, indice_);
    modelo_->recarregar();
    mostrar(indice_);
}

void TFrameLista::aoClicarLinha(const QModelIndex& indice)
{
    // The clicked row in the sorted view is mapped back to the item's position in the collection.
    irPara(ordenacao_->mapToSource(indice).row());
}

void TFrameLista::aoBuscarNumero()
{
    // Runs on each keystroke: typing 12 first goes to item 1, then to item 12.
    bool ok = false;
    const int numero = editBuscaNumero_->text().toInt(&ok);
    if (ok && numero >= 1 && numero <= quantidadeItens())
        irPara(numero - 1);
}

void TFrameLista::aoBuscarCodigo(const QString& codigo)
{
    const int indice = buscarCodigo(codigo);
    if (indice < 0) {
        // The message is the two halves with the code between them.
        TMsgErro::MsgAtencao(descricao_.naoEncontradoAntes + codigo + descricao_.naoEncontradoDepois);
        return;
    }
    irPara(indice);
}

void TFrameLista::itemAlterado()
{
    // Ignored while the form is being filled and when there is no current item.
    if (mostrando_ || indice_ < 0)
        return;
    itemAlterado_ = true;
    inserindo_ = false;
    setAlterado(true);
    // Only the current row of the table is refreshed.
    modelo_->linhaAlterada(indice_);
    mostrarTotais();
}

void TFrameLista::aoSair(QWidget* controle, std::function<void()> trabalho)
{
    // A second registration for the same control replaces the first work.
    aoSair_.insert(controle, std::move(trabalho));
    controle->installEventFilter(this);
}

bool TFrameLista::eventFilter(QObject* objeto, QEvent* evento)
{
    // Focus leaving during mostrar or a deletion is ignored.
    if (evento->type() == QEvent::FocusOut && !mostrando_) {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        const auto trabalho = aoSair_.constFind(objeto);
        // A message box or a list opening over the field does not leave it.
        if (trabalho != aoSair_.constEnd() && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            // The work runs on a copy, so it stays valid even if the work changes aoSair_.
            const auto copia = *trabalho;
            TratamentoFalhas::protegido([&] { copia(); });
        }
    }
    // The event always goes on to the base filter, so the control still receives its FocusOut.
    return TFrameGenerico::eventFilter(objeto, evento);
}
