/*
 * Edits the list of assets and rights of a declaration. The facade hands over the asset
 * collection, celula draws the grid from it, and mostrarItem fills the panel with the current
 * asset. Each control's signal writes straight into the current asset and calls itemAlterado, but
 * only when there is an asset and isMostrando() is false. The code, the location pair and the
 * country box are tied together: codes 61 and 62 pick and lock the location, choosing Brazil
 * zeroes the country, and only abroad enables the country box. Saving asks the facade to update
 * and then to save the declaration's assets.
 */
#include "TfmBens.h"

#include "ui_TfmBens.h"

#include "core/Evaxo.h"
#include "core/Formatos.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"

TfmBens::TfmBens(QWidget* pai) : TFrameListaDe(pai), ui_(std::make_unique<Ui::TfmBens>())
{
    // The designer widgets live in their own form widget, which montar places with the item panel;
    // the five grid headers passed here match celula's columns 0 to 4.
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados do Bem de n° "),
            {QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"), QStringLiteral("Próximo bem"),
             QStringLiteral("Último bem"), QStringLiteral("Novo bem"), QStringLiteral("Excluir bem")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Discriminação"),
             QStringLiteral("31/12/2001 (R$)"), QStringLiteral("31/12/2002 (R$)")},
            QStringLiteral("Código do Bem"), QStringLiteral("código do bem:"), QStringLiteral("Bem com código "),
            QStringLiteral(" não encontrado.")});
    setControleInicial(ui_->caixaCodigo);

    // One message serves both the panel's code box and the search box, since preencherTabelas
    // fills both from the same asset-kind table.
    const QString codigoInvalido = QStringLiteral("Código de bem/direito em branco ou inválido");
    ui_->caixaCodigo->setMensagemCodigoInvalido(codigoInvalido);
    ui_->caixaCodigo->setRotuloDescricao(ui_->rotuloDescricaoCodigo);
    caixaBusca()->setMensagemCodigoInvalido(codigoInvalido);
    // Country codes are three numeric digits; mostrarItem pads a stored country to match, so
    // country 5 shows as "005".
    ui_->caixaPais->setTamanhoCodigo(3);
    ui_->caixaPais->setCodigoNumerico(true);
    ui_->caixaPais->setMensagemCodigoInvalido(QStringLiteral("Código de pais inválido"));
    ui_->caixaPais->setRotuloDescricao(ui_->rotuloNomePais);

    connect(ui_->caixaCodigo, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) { aoAceitarCodigo(codigo); });
    // A refused code is no longer 61 or 62 either: the location is free again.
    connect(ui_->caixaCodigo, &CaixaCodigo::codigoRecusado, this, [this](const QString& texto) {
        // Without an asset, or while isMostrando() is true, the locks are left alone; mostrarItem
        // sets them itself from the stored code.
        if (item() && !isMostrando())
            travarLocalizacao(texto);
    });
    // Clicking Brazil leaves the country list closed, while clicking abroad passes true so the
    // country list opens at once for a choice.
    connect(ui_->radioBrasil, &QRadioButton::clicked, this, [this] { escolherLocalizacao(Bem::kBrasil, false); });
    connect(ui_->radioExterior, &QRadioButton::clicked, this, [this] { escolherLocalizacao(Bem::kExterior, true); });
    // Both an accepted and a refused country run aoConferirPais, so a refused text also reaches
    // the asset, as country 0.
    connect(ui_->caixaPais, &CaixaCodigo::codigoAceito, this, [this] { aoConferirPais(); });
    connect(ui_->caixaPais, &CaixaCodigo::codigoRecusado, this, [this] { aoConferirPais(); });
    // The description is stored on every change of the text; it is checked only when focus leaves
    // the editor, through aoSairDiscriminacao.
    connect(ui_->editDiscriminacao, &QPlainTextEdit::textChanged, this, [this] {
        if (Bem* bem = item(); bem && !isMostrando()) {
            bem->setDiscriminacao(ui_->editDiscriminacao->toPlainText());
            itemAlterado();
        }
    });
    aoSair(ui_->editDiscriminacao, [this] { aoSairDiscriminacao(); });
    connect(ui_->editValorAnterior, &CampoValor::valorAlterado, this, [this](double valor) {
        if (Bem* bem = item(); bem && !isMostrando()) {
            bem->setValorAnoAnterior(valor);
            itemAlterado();
        }
    });
    connect(ui_->editValorAtual, &CampoValor::valorAlterado, this, [this](double valor) {
        if (Bem* bem = item(); bem && !isMostrando()) {
            bem->setValorAnoAtual(valor);
            itemAlterado();
        }
    });
    // Copies the prior year's value into the current year and shows it; itemAlterado is called
    // here explicitly after the copy.
    connect(ui_->botaoRepetir, &QPushButton::clicked, this, [this] {
        if (Bem* bem = item()) {
            bem->setValorAnoAtual(bem->getValorAnoAnterior());
            ui_->editValorAtual->setValor(bem->getValorAnoAtual());
            itemAlterado();
        }
    });
}

TfmBens::~TfmBens() = default;

void TfmBens::preencherTabelas()
{
    // The tables are filled once for the life of the frame; every later call returns at once.
    if (tabelasPreenchidas_)
        return;
    tabelasPreenchidas_ = true;
    ui_->caixaCodigo->preencher(fachada().recuperarTipoBens());
    caixaBusca()->preencher(fachada().recuperarTipoBens());
    ui_->caixaPais->preencher(fachada().recuperarPaises());
}

void TfmBens::recuperarColecao(int ordem)
{
    // The collection in the requested order replaces colecao_, which item() and quantidadeItens()
    // read from then on.
    colecao_ = fachada().recuperarBens(*getIdDeclaracao(), ordem);
}

void TfmBens::ordenar(int ordem)
{
    // TFrameListaDe::ordenarColecao calls this between remembering the current asset and looking
    // up its new index, so the same asset stays current.
    fachada().ordenarBens(*getIdDeclaracao(), ordem);
}

int TfmBens::incluirNovo()
{
    // The facade takes the new asset, and its index in colecao_ is returned; posicao gives -1 when
    // there is no collection.
    return posicao(fachada().incluirBem(*getIdDeclaracao(), std::make_unique<Bem>()));
}

void TfmBens::excluir(int indice)
{
    fachada().excluirBem(*getIdDeclaracao(), item(indice));
}

void TfmBens::gravarFicha()
{
    fachada().atualizarBens(*getIdDeclaracao());
    // The facade is told to update before it saves, in that order, both for the current
    // declaration.
    fachada().salvarBens(*getIdDeclaracao());
}

int TfmBens::buscarCodigo(const QString& codigo) const
{
    // Linear scan returning the first index whose code matches exactly; with no collection
    // quantidadeItens() is 0 and the result is -1.
    for (int i = 0; i < quantidadeItens(); ++i) {
        if (item(i)->getCodigo() == codigo)
            return i;
    }
    return -1;
}

QVariant TfmBens::celula(int linha, int coluna) const
{
    const Bem* bem = item(linha);
    switch (coluna) {
    case 0: return linha + 1;
    case 1: return bem->getCodigo();
    // Only the first line of the description, cut to 120 characters, goes in the grid: "Casa\nRua
    // A" shows as "Casa".
    case 2: return bem->getDiscriminacao().section(u'\n', 0, 0).left(120);
    case 3: return bem->getValorAnoAnterior();
    // Column 4, and any column past it, shows the current year's value.
    default: return bem->getValorAnoAtual();
    }
}

void TfmBens::mostrarItem(int indice)
{
    const Bem* bem = item(indice);
    // With no asset every control is cleared, and location -1 leaves both radio buttons unchecked.
    if (!bem) {
        ui_->caixaCodigo->limpar();
        mostrarLocalizacao(-1);
        ui_->editDiscriminacao->clear();
        ui_->editValorAnterior->setValor(0);
        ui_->editValorAtual->setValor(0);
        return;
    }
    ui_->caixaCodigo->setCodigo(bem->getCodigo());
    // A new asset has no location chosen yet.
    mostrarLocalizacao(isInserindo() && bem->getCodigo().isEmpty() ? -1 : bem->getLocalizacao());
    // Locking follows the stored code, so an asset loaded with code 61 or 62 shows its location
    // locked.
    travarLocalizacao(bem->getCodigo());
    // A country is shown only for an asset abroad with a country other than 0; any other case
    // clears the box.
    if (bem->isExterior() && bem->getCodigoPais() != 0)
        ui_->caixaPais->setCodigo(QStringLiteral("%1").arg(bem->getCodigoPais(), 3, 10, QChar(u'0')));
    else
        ui_->caixaPais->limpar();
    ui_->editDiscriminacao->setPlainText(bem->getDiscriminacao());
    ui_->editValorAnterior->setValor(bem->getValorAnoAnterior());
    ui_->editValorAtual->setValor(bem->getValorAnoAtual());
}

void TfmBens::mostrarTotais()
{
    // Both totals come from the facade for the whole declaration and are formatted with two
    // decimals.
    const IdDeclaracao& id = *getIdDeclaracao();
    ui_->totalAnterior->setText(Formatos::numero(fachada().totalAnoAnteriorBens(id), 2, true));
    ui_->totalAtual->setText(Formatos::numero(fachada().totalAnoAtualBens(id), 2, true));
}

void TfmBens::mostrarLocalizacao(int localizacao)
{
    // Neither choice shown is something an exclusive pair cannot do by itself.
    for (QRadioButton* r : {ui_->radioBrasil, ui_->radioExterior})
        r->setAutoExclusive(false);
    ui_->radioBrasil->setChecked(localizacao == Bem::kBrasil);
    ui_->radioExterior->setChecked(localizacao == Bem::kExterior);
    for (QRadioButton* r : {ui_->radioBrasil, ui_->radioExterior})
        r->setAutoExclusive(true);
    // This touches only the controls: the country box is enabled only abroad and cleared in every
    // other case, including -1.
    ui_->caixaPais->setEnabled(localizacao == Bem::kExterior);
    if (localizacao != Bem::kExterior)
        ui_->caixaPais->limpar();
}

void TfmBens::travarLocalizacao(const QString& codigo)
{
    // Only the exact codes "61" and "62" lock the pair; any other code, blank included, frees it.
    const bool travada = codigo == u"61" || codigo == u"62";
    ui_->radioBrasil->setEnabled(!travada);
    ui_->radioExterior->setEnabled(!travada);
}

// The code is stored first; for 61 or 62 escolherLocalizacao then sets the location without
// opening the country list, and the lock comes last. Accepting "62" thus makes the asset abroad,
// enables the country box and calls itemAlterado twice.
void TfmBens::aoAceitarCodigo(const QString& codigo)
{
    Bem* bem = item();
    if (!bem || isMostrando())
        return;
    bem->setCodigo(codigo);
    itemAlterado();
    if (codigo == u"61")
        escolherLocalizacao(Bem::kBrasil, false);
    else if (codigo == u"62")
        escolherLocalizacao(Bem::kExterior, false);
    travarLocalizacao(codigo);
}

void TfmBens::escolherLocalizacao(int localizacao, bool abrirLista)
{
    Bem* bem = item();
    if (!bem || isMostrando())
        return;
    // Choosing Brazil also zeroes the country, while choosing abroad keeps any country already
    // stored.
    bem->setLocalizacao(localizacao);
    if (localizacao == Bem::kBrasil)
        bem->setCodigoPais(0);
    mostrarLocalizacao(localizacao);
    itemAlterado();
    if (localizacao == Bem::kExterior && abrirLista) {
        ui_->caixaPais->setFocus(Qt::OtherFocusReason);
        ui_->caixaPais->showPopup();
    }
}

// Stores whatever number the country box holds, whether its text was accepted or refused.
void TfmBens::aoConferirPais()
{
    Bem* bem = item();
    if (!bem || isMostrando())
        return;
    // A text that is no number is country 0.
    bem->setCodigoPais(ui_->caixaPais->numero());
    itemAlterado();
}

void TfmBens::aoSairDiscriminacao()
{
    const Bem* bem = item();
    // This guard checks isDesativando, not isMostrando; a description that fails
    // Bem::validarDiscriminacao only brings up the error message, and the text stays in the asset.
    if (!bem || isDesativando())
        return;
    try {
        Bem::validarDiscriminacao(bem->getDiscriminacao());
    } catch (const EErroVaxo& e) {
        TMsgErro::MsgErro(e.mensagem());
    }
}

void TfmBens::focarPendencia(const QString& campo)
{
    // Maps a pending field's name to the control that edits it and moves focus there.
    QWidget* controle = nullptr;
    if (campo == Bem::kCampoCodigo)
        controle = ui_->caixaCodigo;
    else if (campo == Bem::kCampoPais)
        controle = ui_->caixaPais;
    else if (campo == Bem::kCampoDiscriminacao)
        controle = ui_->editDiscriminacao;
    else if (campo == Bem::kCampoValorAnoAnterior)
        controle = ui_->editValorAnterior;
    else if (campo == Bem::kCampoValorAnoAtual)
        controle = ui_->editValorAtual;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
