/*
 * Fills the generic list-of-items frame with general debts. The constructor builds the item form
 * and hands montar the captions, navigation labels, five column headers and search texts. The
 * overrides supply the collection, the cells, the item display and the totals through the facade.
 * Edits from each control go into the current Divida only when an item is current and isMostrando
 * is false, and are followed by itemAlterado. The code box and the search box share the debt-type
 * table, which is filled once.
 */
#include "TfmDividas.h"

#include "ui_TfmDividas.h"

#include "campos/TextoLimitado.h"

#include "core/Evaxo.h"
#include "core/Formatos.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"


TfmDividas::TfmDividas(QWidget* pai) : TFrameListaDe(pai), ui_(std::make_unique<Ui::TfmDividas>())
{
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    // The five headers match the five columns that celula answers.
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados da Dívida de n° "),
            {QStringLiteral("Primeira dívida"), QStringLiteral("Dívida anterior"), QStringLiteral("Próxima dívida"),
             QStringLiteral("Última dívida"), QStringLiteral("Nova dívida"), QStringLiteral("Excluir dívida")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Discriminação"),
             QStringLiteral("31/12/2001 (R$)"), QStringLiteral("31/12/2002 (R$)")},
            QStringLiteral("Código da Dívida"), QStringLiteral("Código da Divida:"), QStringLiteral("Dívida com código "),
            QStringLiteral(" não encontrada.")});
    setControleInicial(ui_->caixaCodigo);

    const QString codigoInvalido = QStringLiteral("Código de dívida/obrigação em branco ou inválido");
    // Both the item's code box and the search box show the same invalid-code message.
    ui_->caixaCodigo->setMensagemCodigoInvalido(codigoInvalido);
    ui_->caixaCodigo->setRotuloDescricao(ui_->rotuloDescricaoCodigo);
    caixaBusca()->setMensagemCodigoInvalido(codigoInvalido);

    connect(ui_->caixaCodigo, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) {
        // Every edit handler below makes the same two tests before writing to the model.
        if (Divida* divida = item(); divida && !isMostrando()) {
            divida->setCodigo(codigo);
            itemAlterado();
        }
    });
    connect(ui_->editDiscriminacao, &QPlainTextEdit::textChanged, this, [this] { aoEditarDiscriminacao(); });
    aoSair(ui_->editDiscriminacao, [this] { aoSairDiscriminacao(); });
    connect(ui_->editValorAnterior, &CampoValor::valorAlterado, this, [this](double valor) {
        if (Divida* divida = item(); divida && !isMostrando()) {
            divida->setValorAnoAnterior(valor);
            itemAlterado();
        }
    });
    connect(ui_->editValorAtual, &CampoValor::valorAlterado, this, [this](double valor) {
        if (Divida* divida = item(); divida && !isMostrando()) {
            divida->setValorAnoAtual(valor);
            itemAlterado();
        }
    });
    // Copies the amount at the end of the previous year into the current year and shows it. For
    // example, 1500.00 previous gives 1500.00 current.
    connect(ui_->botaoRepetir, &QPushButton::clicked, this, [this] {
        if (Divida* divida = item()) {
            divida->setValorAnoAtual(divida->getValorAnoAnterior());
            ui_->editValorAtual->setValor(divida->getValorAnoAtual());
            itemAlterado();
        }
    });
}

TfmDividas::~TfmDividas() = default;

void TfmDividas::preencherTabelas()
{
    // The flag keeps the combos from being refilled when another declaration is opened in this
    // frame.
    if (tabelasPreenchidas_)
        return;
    tabelasPreenchidas_ = true;
    ui_->caixaCodigo->preencher(fachada().recuperarTipoDivida());
    caixaBusca()->preencher(fachada().recuperarTipoDivida());
}

void TfmDividas::recuperarColecao(int ordem)
{
    colecao_ = fachada().recuperarDividas(*getIdDeclaracao(), ordem);
}

void TfmDividas::ordenar(int ordem)
{
    fachada().ordenarDividas(*getIdDeclaracao(), ordem);
}

int TfmDividas::incluirNovo()
{
    // The facade adds a blank Divida; posicao turns what it answers into the list index.
    return posicao(fachada().incluirDivida(*getIdDeclaracao(), std::make_unique<Divida>()));
}

void TfmDividas::excluir(int indice)
{
    fachada().excluirDivida(*getIdDeclaracao(), item(indice));
}

void TfmDividas::gravarFicha()
{
    fachada().atualizarDividas(*getIdDeclaracao());
    fachada().salvarDividas(*getIdDeclaracao());
}

int TfmDividas::buscarCodigo(const QString& codigo) const
{
    // A linear scan in which the first debt with the code wins, and -1 means not found.
    for (int i = 0; i < quantidadeItens(); ++i) {
        if (item(i)->getCodigo() == codigo)
            return i;
    }
    return -1;
}

QVariant TfmDividas::celula(int linha, int coluna) const
{
    const Divida* divida = item(linha);
    switch (coluna) {
    // Column 0 is the 1-based row number. The default case serves column 4.
    case 0: return linha + 1;
    case 1: return divida->getCodigo();
    // Only the first line of the description shows, cut to 120 characters.
    case 2: return divida->getDiscriminacao().section(u'\n', 0, 0).left(120);
    case 3: return divida->getValorAnoAnterior();
    default: return divida->getValorAnoAtual();
    }
}

void TfmDividas::mostrarItem(int indice)
{
    const Divida* divida = item(indice);
    // With no current item, every field is cleared.
    ui_->caixaCodigo->setCodigo(divida ? divida->getCodigo() : QString());
    ui_->editDiscriminacao->setPlainText(divida ? divida->getDiscriminacao() : QString());
    ui_->editValorAnterior->setValor(divida ? divida->getValorAnoAnterior() : 0.0);
    ui_->editValorAtual->setValor(divida ? divida->getValorAnoAtual() : 0.0);
}

void TfmDividas::mostrarTotais()
{
    const IdDeclaracao& id = *getIdDeclaracao();
    ui_->totalAnterior->setText(Formatos::numero(fachada().totalAnoAnteriorDividas(id), 2, true));
    ui_->totalAtual->setText(Formatos::numero(fachada().totalAnoAtualDividas(id), 2, true));
}

void TfmDividas::aoEditarDiscriminacao()
{
    Divida* divida = item();
    if (!divida || isMostrando())
        return;
    // The description is stored as textoLimitado answers it for the 250-character limit.
    const QString texto = textoLimitado(*ui_->editDiscriminacao, kTamanhoDiscriminacao);
    divida->setDiscriminacao(texto);
    itemAlterado();
}

void TfmDividas::aoSairDiscriminacao()
{
    const Divida* divida = item();
    // Validation runs when focus leaves the field, and is skipped while the frame is deactivating.
    if (!divida || isDesativando())
        return;
    try {
        Divida::validarDiscriminacao(divida->getDiscriminacao());
    } catch (const EErroVaxo& e) {
        // The message is shown, but the text stays as typed.
        TMsgErro::MsgErro(e.mensagem());
    }
}

void TfmDividas::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    // Maps a model field name from a pending item to the control that edits it.
    if (campo == Divida::kCampoCodigo)
        controle = ui_->caixaCodigo;
    else if (campo == Divida::kCampoDiscriminacao)
        controle = ui_->editDiscriminacao;
    else if (campo == Divida::kCampoValorAnoAnterior)
        controle = ui_->editValorAnterior;
    else if (campo == Divida::kCampoValorAnoAtual)
        controle = ui_->editValorAtual;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
