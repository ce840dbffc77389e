/*
 * Edits the payments and donations of a declaration on the TFrameListaDe list frame, with a search
 * box that finds a payment by its code. The class overrides the base's hooks for loading, sorting,
 * adding, deleting, saving, grid cells, item display and totals. Each field writes straight into
 * the current Pagamento and calls itemAlterado; the write is skipped while isMostrando reports
 * that mostrarItem is filling the form. gravarFicha has the facade update the payments and then
 * save them.
 */
#include "TfmPagtos.h"

#include "TfrAvisoPagtos.h"
#include "ui_TfmPagtos.h"

#include "core/Evaxo.h"
#include "core/Formatos.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"

TfmPagtos::TfmPagtos(QWidget* pai) : TFrameListaDe(pai), ui_(std::make_unique<Ui::TfmPagtos>())
{
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados do Pagamento de n° "),
            {QStringLiteral("Primeiro pagamento"), QStringLiteral("Pagamento anterior"),
             QStringLiteral("Próximo pagamento"), QStringLiteral("Último pagamento"), QStringLiteral("Novo pagamento"),
             QStringLiteral("Excluir pagamento")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Beneficiário"), QStringLiteral("CNPJ/CPF"),
             QStringLiteral("Valor pago"), QStringLiteral("Não dedutível / reembolsado")},
            QStringLiteral("Código do Pagamento"), QStringLiteral("código do pagamento:"),
            QStringLiteral("Pagamento com código "), QStringLiteral(" não encontrado.")});
    setControleInicial(ui_->caixaCodigo);

    const QString codigoInvalido = QStringLiteral("Código de pagamentos e doações em branco ou inválido");
    ui_->caixaCodigo->setMensagemCodigoInvalido(codigoInvalido);
    ui_->caixaCodigo->setRotuloDescricao(ui_->rotuloDescricaoCodigo);
    // The search box uses the same invalid-code message as the code box, and preencherTabelas
    // fills it from the same payment-type table.
    caixaBusca()->setMensagemCodigoInvalido(codigoInvalido);

    connect(ui_->caixaCodigo, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) { aoAceitarCodigo(codigo); });
    // textChanged also fires on setText, unlike textEdited, so the isMostrando test is what keeps
    // mostrarItem's filling from being written back.
    connect(ui_->editNome, &QLineEdit::textChanged, this, [this](const QString& nome) {
        if (Pagamento* pagamento = item(); pagamento && !isMostrando()) {
            pagamento->setNome(nome);
            itemAlterado();
        }
    });
    connect(ui_->editCNPJCPF, &QLineEdit::textChanged, this, [this] {
        Pagamento* pagamento = item();
        // The field shows the number with or without punctuation as it is
        // entered and left: only another number is a change.
        if (pagamento && !isMostrando() && pagamento->getNIBeneficiario() != ui_->editCNPJCPF->ni()) {
            pagamento->setNIBeneficiario(ui_->editCNPJCPF->ni());
            itemAlterado();
        }
    });
    connect(ui_->editValorPago, &CampoValor::valorAlterado, this, [this](double valor) {
        if (Pagamento* pagamento = item(); pagamento && !isMostrando()) {
            pagamento->setValorPago(valor);
            itemAlterado();
        }
    });
    connect(ui_->editValorDedutivel, &CampoValor::valorAlterado, this, [this](double valor) {
        if (Pagamento* pagamento = item(); pagamento && !isMostrando()) {
            pagamento->setValorDedutivel(valor);
            itemAlterado();
        }
    });
    aoSair(ui_->editValorDedutivel, [this] { aoSairValorDedutivel(); });
}

TfmPagtos::~TfmPagtos() = default;

void TfmPagtos::abrir(const IdDeclaracaoPtr& id)
{
    // The payments notice comes up on every opening, before the base loads the list.
    TfrAvisoPagtos::mostrar(this);
    TFrameListaDe::abrir(id);
}

void TfmPagtos::preencherTabelas()
{
    // Both code tables are filled once per frame.
    if (tabelasPreenchidas_)
        return;
    tabelasPreenchidas_ = true;
    ui_->caixaCodigo->preencher(fachada().recuperarTipoPagamentos());
    caixaBusca()->preencher(fachada().recuperarTipoPagamentos());
}

void TfmPagtos::recuperarColecao(int ordem)
{
    colecao_ = fachada().recuperarPagamentos(*getIdDeclaracao(), ordem);
}

void TfmPagtos::ordenar(int ordem)
{
    fachada().ordenarPagamentos(*getIdDeclaracao(), ordem);
}

int TfmPagtos::incluirNovo()
{
    const IdDeclaracao& id = *getIdDeclaracao();
    // A new payment is created for the declaration's CPF before the facade adds it.
    return posicao(fachada().incluirPagamento(id, std::make_unique<Pagamento>(id.getCPF())));
}

void TfmPagtos::excluir(int indice)
{
    fachada().excluirPagamento(*getIdDeclaracao(), item(indice));
}

void TfmPagtos::gravarFicha()
{
    fachada().atualizarPagamentos(*getIdDeclaracao());
    fachada().salvarPagamentos(*getIdDeclaracao());
}

int TfmPagtos::buscarCodigo(const QString& codigo) const
{
    // A linear search over the loaded items where the first match wins. For codes 10, 21, 10,
    // searching for 10 gives 0; a code that is absent gives -1.
    for (int i = 0; i < quantidadeItens(); ++i) {
        if (item(i)->getCodigo() == codigo)
            return i;
    }
    return -1;
}

QVariant TfmPagtos::celula(int linha, int coluna) const
{
    const Pagamento* pagamento = item(linha);
    switch (coluna) {
    // Row 0 is numbered 1; column 5, and any column past it, shows the non-deductible value.
    case 0: return linha + 1;
    case 1: return pagamento->getCodigo();
    case 2: return pagamento->getNome();
    case 3: return pagamento->getNIBeneficiario();
    case 4: return pagamento->getValorPago();
    default: return pagamento->getValorDedutivel();
    }
}

void TfmPagtos::mostrarItem(int indice)
{
    const Pagamento* pagamento = item(indice);
    ui_->caixaCodigo->setCodigo(pagamento ? pagamento->getCodigo() : QString());
    ui_->editNome->setText(pagamento ? pagamento->getNome() : QString());
    ui_->editCNPJCPF->setNI(pagamento ? pagamento->getNIBeneficiario() : QString());
    ui_->editValorPago->setValor(pagamento ? pagamento->getValorPago() : 0.0);
    ui_->editValorDedutivel->setValor(pagamento ? pagamento->getValorDedutivel() : 0.0);
}

void TfmPagtos::mostrarTotais()
{
    // The paid total comes from the facade for the whole declaration, while the non-deductible
    // total is summed here over the items loaded in the frame.
    double dedutivel = 0;
    for (int i = 0; i < quantidadeItens(); ++i)
        dedutivel += item(i)->getValorDedutivel();
    ui_->totalPago->setText(Formatos::numero(fachada().totalPagoPagamentos(*getIdDeclaracao()), 2, true));
    ui_->totalDedutivel->setText(Formatos::numero(dedutivel, 2, true));
}

void TfmPagtos::aoAceitarCodigo(const QString& codigo)
{
    Pagamento* pagamento = item();
    if (!pagamento || isMostrando())
        return;
    pagamento->setCodigo(codigo);
    itemAlterado();
    // This is only a warning: the code is already stored and the edit already recorded.
    if (codigo == u"08")
        TMsgErro::MsgAviso(kAvisoCodigo08);
}

void TfmPagtos::aoSairValorDedutivel()
{
    const Pagamento* pagamento = item();
    if (!pagamento || isDesativando())
        return;
    // The non-deductible value is checked against the code and the amount paid; an error only
    // shows a message and does not undo the value.
    try {
        Pagamento::validarValorDedutivel(pagamento->getCodigo(), pagamento->getValorPago(), pagamento->getValorDedutivel());
    } catch (const EErroVaxo& e) {
        TMsgErro::MsgErro(e.mensagem());
    }
}

void TfmPagtos::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    // Maps a pending item's field name to its control; any other name goes to campoNaoTratado.
    if (campo == Pagamento::kCampoCodigo)
        controle = ui_->caixaCodigo;
    else if (campo == Pagamento::kCampoNome)
        controle = ui_->editNome;
    else if (campo == Pagamento::kCampoNI)
        controle = ui_->editCNPJCPF;
    else if (campo == Pagamento::kCampoValorPago)
        controle = ui_->editValorPago;
    else if (campo == Pagamento::kCampoValorDedutivel)
        controle = ui_->editValorDedutivel;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
