/*
 * Edits the rural properties of one side of the rural-activity demonstrative, the side named by
 * the ficha's title, on the list frame inherited from TFrameListaDe. The constructor builds the
 * item form on a child widget and hands it to montar with the navigation captions, the delete
 * question and the grid headers. The class overrides the base's hooks for loading, adding,
 * deleting, saving, grid cells and item display, and each of them passes lado_. Each field writes
 * straight into the current item and calls itemAlterado. The checks that can show a message run
 * when a field is left.
 */
#include "TfmIdentificacaoAR.h"

#include "ui_TfmIdentificacaoAR.h"

#include "LadoTituloAR.h"
#include "TfrAvisoAberturaAR.h"

#include "core/Evaxo.h"
#include "core/Formatos.h"
#include "core/TMsgErro.h"
#include "model/CadastroAtividadeRural.h"
#include "services/IFachadaVAXO.h"

#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QTableView>

TfmIdentificacaoAR::TfmIdentificacaoAR(QWidget* pai)
    : TFrameListaDe(pai), ui_(std::make_unique<Ui::TfmIdentificacaoAR>())
{
    // The generated form is set up on a child widget owned by this frame; ui_ only points into it,
    // and montar receives it together with the item panel.
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    // TfmPagtos passes four captions here for finding an item by code; this list passes four empty
    // strings instead.
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados e Identificação do Imóvel Explorado n° "),
            {QStringLiteral("Primeiro imóvel"), QStringLiteral("Imóvel anterior"), QStringLiteral("Próximo imóvel"),
             QStringLiteral("Último imóvel"), QStringLiteral("Novo imóvel"), QStringLiteral("Excluir imóvel")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Nome do Imóvel"),
             QStringLiteral("Área (ha)"), QStringLiteral("Participação (%)"), QStringLiteral("Condição")},
            QString(), QString(), QString(), QString()});
    setControleInicial(ui_->caixaCodigo);
    // The code columns hold two characters and one: the name takes the room.
    const int estreita = tabela()->fontMetrics().horizontalAdvance(QStringLiteral("Condição")) + 24;
    // Column 1 (Código) and column 5 (Condição) both get the width of the word "Condição" in the
    // grid's font plus 24 pixels; the other columns keep the header's sizing.
    tabela()->horizontalHeader()->resizeSection(1, estreita);
    tabela()->horizontalHeader()->resizeSection(5, estreita);

    ui_->caixaCodigo->setMensagemCodigoInvalido(QStringLiteral("Código da Atividade Rural inválido."));
    ui_->caixaCodigo->setRotuloDescricao(ui_->rotuloDescricaoCodigo);
    // Condition codes are one character long; the activity code box is given no length here and
    // keeps the box's own.
    ui_->caixaCondicao->setTamanhoCodigo(1);
    ui_->caixaCondicao->setMensagemCodigoInvalido(QStringLiteral("Condição da Exploração inválida."));
    ui_->caixaCondicao->setRotuloDescricao(ui_->rotuloDescricaoCondicao);
    // Accepts at most eight digits and nothing else; the empty string also passes, so the number
    // may stay blank.
    ui_->editNumeroWJB->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), ui_->editNumeroWJB));

    // Only codes the box accepted reach the item; the isMostrando test keeps setCodigo in
    // mostrarItem from being written back as an edit.
    connect(ui_->caixaCodigo, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) {
        if (IdentificacaoAR* imovel = item(); imovel && !isMostrando()) {
            imovel->setCodigo(codigo);
            itemAlterado();
        }
    });
    connect(ui_->caixaCondicao, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) {
        if (IdentificacaoAR* imovel = item(); imovel && !isMostrando()) {
            imovel->setCondicaoExploracao(codigo);
            itemAlterado();
        }
    });
    // textEdited fires only on typing, never on setText, so this handler and the location and
    // register-number handlers need no isMostrando test.
    connect(ui_->editNome, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (IdentificacaoAR* imovel = item()) {
            imovel->setNomeImovel(texto);
            itemAlterado();
        }
    });
    // The name is validated against the activity code once, when the field is left, not on each
    // keystroke.
    aoSair(ui_->editNome, [this] { aoSairNome(); });
    connect(ui_->editLocalizacao, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (IdentificacaoAR* imovel = item()) {
            imovel->setLocalizacaoImovel(texto);
            itemAlterado();
        }
    });
    connect(ui_->editArea, &CampoValor::valorAlterado, this, [this](double valor) {
        if (IdentificacaoAR* imovel = item(); imovel && !isMostrando()) {
            imovel->setArea(valor);
            itemAlterado();
        }
    });
    // A share above 100 is written into the item as typed; aoSairParticipacao puts the last
    // accepted share back when the field is left.
    connect(ui_->editParticipacao, &CampoValor::valorAlterado, this, [this](double valor) {
        if (IdentificacaoAR* imovel = item(); imovel && !isMostrando()) {
            imovel->setParticipacao(valor);
            itemAlterado();
        }
    });
    aoSair(ui_->editParticipacao, [this] { aoSairParticipacao(); });
    connect(ui_->editNumeroWJB, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (IdentificacaoAR* imovel = item()) {
            imovel->setNumeroWJB(texto);
            itemAlterado();
        }
    });
    aoSair(ui_->editNumeroWJB, [this] { aoSairNumeroWJB(); });
}

TfmIdentificacaoAR::~TfmIdentificacaoAR() = default;

void TfmIdentificacaoAR::abrir(const IdDeclaracaoPtr& id)
{
    // lado_ is set before TFrameListaDe::abrir runs, because the loading, adding, deleting and
    // saving hooks all pass it to the register.
    lado_ = LadoTituloAR::lado(getTitulo());
    // The rural register numbers only properties in Brazil.
    ui_->rotuloNumeroWJB->setVisible(lado_ == LadoAR::kBrasil);
    ui_->editNumeroWJB->setVisible(lado_ == LadoAR::kBrasil);
    TFrameListaDe::abrir(id);
    // avisoSuprimido_ starts false, so the first abrir shows the notice and sets it true, the
    // second skips the notice and sets it false, and so on: entries 1, 3 and 5 show it.
    if (!avisoSuprimido_)
        TfrAvisoAberturaAR::mostrar(lado_, this);
    avisoSuprimido_ = !avisoSuprimido_;
}

void TfmIdentificacaoAR::preencherTabelas()
{
    // The code tables come from the facade once per frame; later openings keep what the boxes
    // already hold.
    if (tabelasPreenchidas_)
        return;
    tabelasPreenchidas_ = true;
    ui_->caixaCodigo->preencher(fachada().recuperarTipoAtividadesRurais());
    ui_->caixaCondicao->preencher(fachada().recuperarCondicoesExploracao());
}

void TfmIdentificacaoAR::recuperarColecao(int ordem)
{
    // Each call replaces colecao_ with this side's properties in the order asked for.
    colecao_ = fachada().atividadeRural().identificacao().recuperar(*getIdDeclaracao(), lado_, ordem);
}

int TfmIdentificacaoAR::incluirNovo()
{
    auto imovel = std::make_unique<IdentificacaoAR>();
    // A new property starts with the country that belongs to lado_ before the register takes it;
    // the value passed through posicao is what the base receives.
    imovel->setPais(LadoAR::pais(lado_));
    return posicao(fachada().atividadeRural().identificacao().incluir(*getIdDeclaracao(), std::move(imovel), lado_));
}

void TfmIdentificacaoAR::excluir(int indice)
{
    fachada().atividadeRural().identificacao().excluir(*getIdDeclaracao(), item(indice), lado_);
}

void TfmIdentificacaoAR::gravarFicha()
{
    CadastroIdentificacaoAR& cadastro = fachada().atividadeRural().identificacao();
    // The register is updated and then saved, each time only for this side.
    cadastro.atualizar(*getIdDeclaracao(), lado_);
    cadastro.salvar(*getIdDeclaracao(), lado_);
}

QVariant TfmIdentificacaoAR::celula(int linha, int coluna) const
{
    const IdentificacaoAR* imovel = item(linha);
    switch (coluna) {
    // Row 0 is numbered 1. Every column past 4 falls to the default and shows the condition, so
    // column 5 needs no case of its own.
    case 0: return linha + 1;
    case 1: return imovel->getCodigo();
    case 2: return imovel->getNomeImovel();
    case 3: return imovel->getArea();
    case 4: return imovel->getParticipacao();
    default: return imovel->getCondicaoExploracao();
    }
}

void TfmIdentificacaoAR::mostrarItem(int indice)
{
    const IdentificacaoAR* imovel = item(indice);
    // With no current item, every field is cleared to an empty string or 0, so the form is blank.
    ui_->caixaCodigo->setCodigo(imovel ? imovel->getCodigo() : QString());
    ui_->editNome->setText(imovel ? imovel->getNomeImovel() : QString());
    ui_->editLocalizacao->setText(imovel ? imovel->getLocalizacaoImovel() : QString());
    ui_->editArea->setValor(imovel ? imovel->getArea() : 0.0);
    // The accepted share restarts from the shown property, so a later refusal puts back this
    // property's value rather than one from another property.
    participacaoAceita_ = imovel ? imovel->getParticipacao() : 0.0;
    ui_->editParticipacao->setValor(participacaoAceita_);
    ui_->caixaCondicao->setCodigo(imovel ? imovel->getCondicaoExploracao() : QString());
    ui_->editNumeroWJB->setText(imovel ? imovel->getNumeroWJB() : QString());
}

void TfmIdentificacaoAR::aoSairNome()
{
    const IdentificacaoAR* imovel = item();
    // While the frame is being deactivated no message is shown. A refused name only raises a
    // message, and the name stays in the item.
    if (!imovel || isDesativando())
        return;
    try {
        IdentificacaoAR::validarNomeImovel(imovel->getCodigo(), imovel->getNomeImovel());
    } catch (const EErroVaxo& e) {
        TMsgErro::MsgErro(e.mensagem());
    }
}

void TfmIdentificacaoAR::aoSairParticipacao()
{
    IdentificacaoAR* imovel = item();
    // This runs even while the frame is deactivating, so a share above 100 is never kept; only the
    // message is skipped then.
    if (!imovel)
        return;
    // Exactly 100 is accepted. For example, with 40 accepted earlier, leaving the field at 120
    // puts 40 back into both the item and the field.
    if (imovel->getParticipacao() <= 100.0) {
        participacaoAceita_ = imovel->getParticipacao();
        return;
    }
    // The share keeps the last value accepted.
    imovel->setParticipacao(participacaoAceita_);
    ui_->editParticipacao->setValor(participacaoAceita_);
    if (!isDesativando())
        TMsgErro::MsgErro(kMensagemParticipacao);
}

void TfmIdentificacaoAR::aoSairNumeroWJB()
{
    const IdentificacaoAR* imovel = item();
    // A blank or spaces-only number is not checked.
    if (!imovel || isDesativando() || imovel->getNumeroWJB().trimmed().isEmpty())
        return;
    // An invalid number only raises a warning and stays in the item.
    if (!IdentificacaoAR::numeroWJBValido(imovel->getNumeroWJB()))
        TMsgErro::MsgAviso(kMensagemNumeroWJB);
}

void TfmIdentificacaoAR::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    // Maps a pending item's field name to its control. The rural-register number maps only on the
    // Brazil side, where its field is visible; on any other side it goes to campoNaoTratado.
    if (campo == IdentificacaoAR::kCampoCodigo)
        controle = ui_->caixaCodigo;
    else if (campo == IdentificacaoAR::kCampoNome)
        controle = ui_->editNome;
    else if (campo == IdentificacaoAR::kCampoLocalizacao)
        controle = ui_->editLocalizacao;
    else if (campo == IdentificacaoAR::kCampoArea)
        controle = ui_->editArea;
    else if (campo == IdentificacaoAR::kCampoParticipacao)
        controle = ui_->editParticipacao;
    else if (campo == IdentificacaoAR::kCampoCondicao)
        controle = ui_->caixaCondicao;
    else if (campo == IdentificacaoAR::kCampoWJB && lado_ == LadoAR::kBrasil)
        controle = ui_->editNumeroWJB;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
