/*
 * Implements the same list frame for debts tied to rural activity, with the side, Brazil or
 * abroad, fixed for each frame. abrir derives lado_ from the title, and every call on the rural
 * debt register passes lado_, so each side has its own collection and totals. Unlike the general
 * debt ficha, there is no code column and the search texts are empty. The three amount fields are
 * wired through one helper lambda that binds each field to a DividaAR setter.
 */
#include "TfmDividasAR.h"

#include "ui_TfmDividasAR.h"

#include "campos/TextoLimitado.h"

#include "LadoTituloAR.h"

#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "core/TMsgErro.h"
#include "model/CadastroAtividadeRural.h"
#include "services/IFachadaVAXO.h"


namespace {

const QString kMensagemDiscriminacao =
    QStringLiteral("Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.");

} // namespace

TfmDividasAR::TfmDividasAR(QWidget* pai) : TFrameListaDe(pai), ui_(std::make_unique<Ui::TfmDividasAR>())
{
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    // The four search texts are empty strings, and the five headers match celula's columns.
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados da Dívida Vinculada à Atividade Rural n° "),
            {QStringLiteral("Primeira dívida"), QStringLiteral("Dívida anterior"), QStringLiteral("Próxima dívida"),
             QStringLiteral("Última dívida"), QStringLiteral("Nova dívida"), QStringLiteral("Excluir dívida")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("Discriminação"), QStringLiteral("Até 2001 (R$)"),
             QStringLiteral("Em 2002 (R$)"), QStringLiteral("Pagas 2002 (R$)")},
            QString(), QString(), QString(), QString(), 1});
    setControleInicial(ui_->editDiscriminacao);

    connect(ui_->editDiscriminacao, &QPlainTextEdit::textChanged, this, [this] { aoEditarDiscriminacao(); });
    aoSair(ui_->editDiscriminacao, [this] { aoSairDiscriminacao(); });
    // Each call makes one connection. The member-function pointer chooses which amount the field
    // writes, after the same item and isMostrando tests used for the description.
    const auto valor = [this](CampoValor* campo, void (DividaAR::*gravar)(double)) {
        connect(campo, &CampoValor::valorAlterado, this, [this, gravar](double v) {
            if (DividaAR* divida = item(); divida && !isMostrando()) {
                (divida->*gravar)(v);
                itemAlterado();
            }
        });
    };
    valor(ui_->editContraidaAnterior, &DividaAR::setContraidaAnoAnterior);
    valor(ui_->editContraidaAtual, &DividaAR::setContraidaAnoAtual);
    valor(ui_->editPaga, &DividaAR::setPagaAnoAtual);
}

TfmDividasAR::~TfmDividasAR() = default;

void TfmDividasAR::abrir(const IdDeclaracaoPtr& id)
{
    // lado_ is set first, so everything the base's abrir calls already sees the right side.
    lado_ = LadoTituloAR::lado(getTitulo());
    TFrameListaDe::abrir(id);
}

void TfmDividasAR::recuperarColecao(int ordem)
{
    colecao_ = fachada().atividadeRural().dividas().recuperar(*getIdDeclaracao(), lado_, ordem);
}

int TfmDividasAR::incluirNovo()
{
    auto divida = std::make_unique<DividaAR>();
    // A new debt takes the country of this frame's side before it is added.
    divida->setPais(LadoAR::pais(lado_));
    return posicao(fachada().atividadeRural().dividas().incluir(*getIdDeclaracao(), std::move(divida), lado_));
}

void TfmDividasAR::excluir(int indice)
{
    fachada().atividadeRural().dividas().excluir(*getIdDeclaracao(), item(indice), lado_);
}

void TfmDividasAR::gravarFicha()
{
    // Updates and then saves only this side's debts.
    CadastroDividasAR& cadastro = fachada().atividadeRural().dividas();
    cadastro.atualizar(*getIdDeclaracao(), lado_);
    cadastro.salvar(*getIdDeclaracao(), lado_);
}

QVariant TfmDividasAR::celula(int linha, int coluna) const
{
    const DividaAR* divida = item(linha);
    switch (coluna) {
    case 0: return linha + 1;
    // The description is cut to its first line and 120 characters, as in the general debt list.
    case 1: return divida->getDiscriminacao().section(u'\n', 0, 0).left(120);
    case 2: return divida->getContraidaAnoAnterior();
    case 3: return divida->getContraidaAnoAtual();
    default: return divida->getPagaAnoAtual();
    }
}

void TfmDividasAR::mostrarItem(int indice)
{
    const DividaAR* divida = item(indice);
    ui_->editDiscriminacao->setPlainText(divida ? divida->getDiscriminacao() : QString());
    ui_->editContraidaAnterior->setValor(divida ? divida->getContraidaAnoAnterior() : 0.0);
    ui_->editContraidaAtual->setValor(divida ? divida->getContraidaAnoAtual() : 0.0);
    ui_->editPaga->setValor(divida ? divida->getPagaAnoAtual() : 0.0);
}

void TfmDividasAR::mostrarTotais()
{
    CadastroDividasAR& cadastro = fachada().atividadeRural().dividas();
    const IdDeclaracao& id = *getIdDeclaracao();
    // Each total is taken for this side only.
    ui_->totalContraidaAnterior->setText(Formatos::numero(cadastro.totalContraidaAnoAnterior(id, lado_), 2, true));
    ui_->totalContraidaAtual->setText(Formatos::numero(cadastro.totalContraidaAnoAtual(id, lado_), 2, true));
    ui_->totalPaga->setText(Formatos::numero(cadastro.totalPagaAnoAtual(id, lado_), 2, true));
}

void TfmDividasAR::aoEditarDiscriminacao()
{
    DividaAR* divida = item();
    if (!divida || isMostrando())
        return;
    const QString texto = textoLimitado(*ui_->editDiscriminacao, kTamanhoDiscriminacao);
    divida->setDiscriminacao(texto);
    itemAlterado();
}

void TfmDividasAR::aoSairDiscriminacao()
{
    const DividaAR* divida = item();
    // The only check here is a blank description, tested by TClasseStr::EmBranco. Nothing is
    // thrown, and the message is shown directly.
    if (divida && !isDesativando() && TClasseStr::EmBranco(divida->getDiscriminacao()))
        TMsgErro::MsgErro(kMensagemDiscriminacao);
}

void TfmDividasAR::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    // Maps a field name of a pending rural debt to the control that edits it.
    if (campo == DividaAR::kCampoDiscriminacao)
        controle = ui_->editDiscriminacao;
    else if (campo == DividaAR::kCampoContraidaAnoAnterior)
        controle = ui_->editContraidaAnterior;
    else if (campo == DividaAR::kCampoContraidaAnoAtual)
        controle = ui_->editContraidaAtual;
    else if (campo == DividaAR::kCampoPagaAnoAtual)
        controle = ui_->editPaga;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
