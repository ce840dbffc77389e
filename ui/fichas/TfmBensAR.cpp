/*
 * Edits the rural activity assets of one side, Brazil or abroad, which abrir reads from the
 * frame's title through LadoTituloAR. That side, kept in lado_, goes with every call to the
 * facade's rural asset registry, so each side has its own collection, totals and saving. Controls
 * write into the current asset only when there is one and isMostrando() is false. The country
 * label, box and name, and grid column 3, are shown only on the abroad side.
 */
#include "TfmBensAR.h"

#include "ui_TfmBensAR.h"

#include "campos/TextoLimitado.h"

#include "LadoTituloAR.h"

#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "core/TMsgErro.h"
#include "model/CadastroAtividadeRural.h"
#include "services/IFachadaVAXO.h"

#include <QHeaderView>
#include <QTableView>

namespace {

// Shown when the description is left blank on leaving the editor.
const QString kMensagemDiscriminacao = QStringLiteral(
    "Preencha o campo de discriminação com descrição, data e valor de aquisição e de venda, quando for o caso.");

} // namespace

TfmBensAR::TfmBensAR(QWidget* pai) : TFrameListaDe(pai), ui_(std::make_unique<Ui::TfmBensAR>())
{
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    // The four empty texts stand where TfmBens passes its code-search captions; this frame does
    // not override buscarCodigo.
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados do Bem da Atividade Rural n° "),
            {QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"), QStringLiteral("Próximo bem"),
             QStringLiteral("Último bem"), QStringLiteral("Novo bem"), QStringLiteral("Excluir bem")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Discriminação"), QStringLiteral("País"),
             QStringLiteral("31/12/2002 (R$)")},
            QString(), QString(), QString(), QString()});
    setControleInicial(ui_->caixaCodigo);
    // The code and country columns hold a few digits: the description takes the room.
    const int estreita = tabela()->fontMetrics().horizontalAdvance(QStringLiteral("Código")) + 24;
    tabela()->horizontalHeader()->resizeSection(1, estreita);
    tabela()->horizontalHeader()->resizeSection(3, estreita);

    ui_->caixaCodigo->setMensagemCodigoInvalido(QStringLiteral("Código de bem inválido"));
    ui_->caixaCodigo->setRotuloDescricao(ui_->rotuloDescricaoCodigo);
    ui_->caixaPais->setTamanhoCodigo(3);
    ui_->caixaPais->setCodigoNumerico(true);
    ui_->caixaPais->setMensagemCodigoInvalido(QStringLiteral("Código inválido de país"));
    ui_->caixaPais->setRotuloDescricao(ui_->rotuloNomePais);

    connect(ui_->caixaCodigo, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) {
        if (BemAR* bem = item(); bem && !isMostrando()) {
            bem->setCodigo(codigo);
            itemAlterado();
        }
    });
    // Only an accepted country reaches the asset here; a refused text leaves the stored country as
    // it was.
    connect(ui_->caixaPais, &CaixaCodigo::codigoAceito, this, [this] {
        if (BemAR* bem = item(); bem && !isMostrando()) {
            bem->setPaisBem(ui_->caixaPais->numero());
            itemAlterado();
        }
    });
    connect(ui_->editDiscriminacao, &QPlainTextEdit::textChanged, this, [this] { aoEditarDiscriminacao(); });
    aoSair(ui_->editDiscriminacao, [this] { aoSairDiscriminacao(); });
    connect(ui_->editValor, &CampoValor::valorAlterado, this, [this](double valor) {
        if (BemAR* bem = item(); bem && !isMostrando()) {
            bem->setValorAnoAtual(valor);
            itemAlterado();
        }
    });
}

TfmBensAR::~TfmBensAR() = default;

void TfmBensAR::abrir(const IdDeclaracaoPtr& id)
{
    // The side and the visible controls are set before TFrameListaDe::abrir runs, so any override
    // called from there already has this title's side.
    lado_ = LadoTituloAR::lado(getTitulo());
    const bool exterior = lado_ == LadoAR::kExterior;
    for (QWidget* w : {static_cast<QWidget*>(ui_->rotuloPais), static_cast<QWidget*>(ui_->caixaPais),
                       static_cast<QWidget*>(ui_->rotuloNomePais)})
        w->setVisible(exterior);
    // Grid column 3, the country, shows only abroad.
    tabela()->setColumnHidden(3, !exterior);
    TFrameListaDe::abrir(id);
}

void TfmBensAR::preencherTabelas()
{
    if (tabelasPreenchidas_)
        return;
    tabelasPreenchidas_ = true;
    // Filled once for the life of the frame, from the rural asset-kind table and the country
    // table.
    ui_->caixaCodigo->preencher(fachada().recuperarTipoBensAR());
    ui_->caixaPais->preencher(fachada().recuperarPaises());
}

void TfmBensAR::recuperarColecao(int ordem)
{
    // The collection is the one for this declaration and side, in the requested order.
    colecao_ = fachada().atividadeRural().bens().recuperar(*getIdDeclaracao(), lado_, ordem);
}

int TfmBensAR::incluirNovo()
{
    // The new asset gets the side's value from LadoAR::pais before the registry takes it; the
    // returned index is -1 when there is no collection.
    auto bem = std::make_unique<BemAR>();
    bem->setPais(LadoAR::pais(lado_));
    return posicao(fachada().atividadeRural().bens().incluir(*getIdDeclaracao(), std::move(bem), lado_));
}

void TfmBensAR::excluir(int indice)
{
    fachada().atividadeRural().bens().excluir(*getIdDeclaracao(), item(indice), lado_);
}

void TfmBensAR::gravarFicha()
{
    // Update then save, both limited to this declaration and side.
    CadastroBensAR& cadastro = fachada().atividadeRural().bens();
    cadastro.atualizar(*getIdDeclaracao(), lado_);
    cadastro.salvar(*getIdDeclaracao(), lado_);
}

QVariant TfmBensAR::celula(int linha, int coluna) const
{
    const BemAR* bem = item(linha);
    switch (coluna) {
    case 0: return linha + 1;
    case 1: return bem->getCodigo();
    case 2: return bem->getDiscriminacao().section(u'\n', 0, 0).left(120);
    // Country 0 leaves the cell empty; any other country is padded to three digits, so 32 shows as
    // "032".
    case 3: return bem->getPaisBem() ? QStringLiteral("%1").arg(bem->getPaisBem(), 3, 10, QChar(u'0')) : QString();
    default: return bem->getValorAnoAtual();
    }
}

void TfmBensAR::mostrarItem(int indice)
{
    const BemAR* bem = item(indice);
    // With no asset, the code, description and value are cleared and the value set to 0.
    ui_->caixaCodigo->setCodigo(bem ? bem->getCodigo() : QString());
    ui_->editDiscriminacao->setPlainText(bem ? bem->getDiscriminacao() : QString());
    ui_->editValor->setValor(bem ? bem->getValorAnoAtual() : 0.0);
    // The country box is filled only for a country other than 0; otherwise it is cleared.
    if (bem && bem->getPaisBem() != 0)
        ui_->caixaPais->setCodigo(QStringLiteral("%1").arg(bem->getPaisBem(), 3, 10, QChar(u'0')));
    else
        ui_->caixaPais->limpar();
}

void TfmBensAR::mostrarTotais()
{
    // The total is this side's current-year value, formatted with two decimals.
    ui_->totalValor->setText(
        Formatos::numero(fachada().atividadeRural().bens().totalValorAnoAtual(*getIdDeclaracao(), lado_), 2, true));
}

void TfmBensAR::aoEditarDiscriminacao()
{
    BemAR* bem = item();
    if (!bem || isMostrando())
        return;
    // What is stored is the editor's text as returned by textoLimitado with the limit of 512, not
    // the raw editor text.
    const QString texto = textoLimitado(*ui_->editDiscriminacao, kTamanhoDiscriminacao);
    bem->setDiscriminacao(texto);
    itemAlterado();
}

void TfmBensAR::aoSairDiscriminacao()
{
    const BemAR* bem = item();
    // A blank description only brings up the message; nothing else stops the user.
    if (bem && !isDesativando() && TClasseStr::EmBranco(bem->getDiscriminacao()))
        TMsgErro::MsgErro(kMensagemDiscriminacao);
}

void TfmBensAR::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    if (campo == BemAR::kCampoCodigo)
        controle = ui_->caixaCodigo;
    else if (campo == BemAR::kCampoPais && lado_ == LadoAR::kExterior)
        controle = ui_->caixaPais;
    else if (campo == BemAR::kCampoDiscriminacao)
        controle = ui_->editDiscriminacao;
    else if (campo == BemAR::kCampoValor)
        controle = ui_->editValor;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
