/*
 * Shows the list of income from legal entities, for the holder or, when built with dependentes
 * set, for the dependants, on top of TFrameListaDe's list handling. The constructor builds the
 * form, gives montar the captions and grid columns, and wires each field so that a user edit
 * writes straight into the current RendPJ and marks the item changed. Edits made while isMostrando
 * is true are ignored, which happens while mostrarItem fills the fields. Reading, adding,
 * removing, saving and totals all go through the facade, and dependentes_ picks which of the two
 * collections is used.
 */
#include "TFMRendPJ.h"

#include "ui_TFMRendPJ.h"

#include "core/Formatos.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"

// Builds the holder's list, with dependentes false.
TFMRendPJ::TFMRendPJ(QWidget* pai) : TFMRendPJ(pai, false) {}

TFMRendPJ::TFMRendPJ(QWidget* pai, bool dependentes)
    : TFrameListaDe(pai), ui_(std::make_unique<Ui::TFMRendPJ>()), dependentes_(dependentes)
{
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    // Holder's columns are N°, CNPJ/CPF, name and four values. For dependants the dependant's CPF
    // goes in at index 1 and pushes the rest one place right, and celula undoes that shift.
    QStringList colunas{QStringLiteral("N°"), QStringLiteral("CNPJ/CPF"), QStringLiteral("Fonte pagadora"),
                        QStringLiteral("Rendimentos"), QStringLiteral("Previdência"), QStringLiteral("Imposto retido"),
                        QStringLiteral("13º salário")};
    if (dependentes_)
        colunas.insert(1, QStringLiteral("CPF do dependente"));
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados do Rendimento de n° "),
            {QStringLiteral("Primeiro rendimento"), QStringLiteral("Rendimento anterior"),
             QStringLiteral("Próximo rendimento"), QStringLiteral("Último rendimento"), QStringLiteral("Novo rendimento"),
             QStringLiteral("Excluir rendimento")},
            kPerguntaExcluir, colunas, {}, {}, {}, {}, dependentes_ ? 3 : 2});
    // For the holder the dependant's CPF label and field are hidden, so the first focus goes to
    // the name field instead.
    ui_->rotuloCPFDependente->setVisible(dependentes_);
    ui_->editCPFDependente->setVisible(dependentes_);
    ui_->editCPFDependente->setMensagemRecusa(QStringLiteral("CPF do dependente inválido"));
    setControleInicial(dependentes_ ? static_cast<QWidget*>(ui_->editCPFDependente) : ui_->editNome);

    connect(ui_->editCPFDependente, &QLineEdit::textChanged, this, [this] {
        RendPJ* rend = item();
        // The field shows the number with or without punctuation as it is
        // entered and left: only another number is a change.
        if (rend && !isMostrando() && rend->getCpfBeneficiario() != ui_->editCPFDependente->cpf()) {
            rend->setCpfBeneficiario(ui_->editCPFDependente->cpf());
            itemAlterado();
        }
    });
    connect(ui_->editNome, &QLineEdit::textChanged, this, [this](const QString& nome) {
        if (RendPJ* rend = item(); rend && !isMostrando()) {
            rend->setNomeFontePagadora(nome);
            itemAlterado();
        }
    });
    // Compares ni() with the stored number, as the dependant's CPF field does, so reformatting the
    // same number is not taken as a change.
    connect(ui_->editCNPJCPF, &QLineEdit::textChanged, this, [this] {
        RendPJ* rend = item();
        if (rend && !isMostrando() && rend->getCGCCPF() != ui_->editCNPJCPF->ni()) {
            rend->setCGCCPF(ui_->editCNPJCPF->ni());
            itemAlterado();
        }
    });
    // The four value fields share one connection helper, each with its own RendPJ setter.
    ligarValor(ui_->editRendimento, &RendPJ::setRedimentoPJ);
    ligarValor(ui_->editPrevidencia, &RendPJ::setPrevidenciaOficial);
    ligarValor(ui_->editImposto, &RendPJ::setImpostoRetidoFonte);
    ligarValor(ui_->editDecimoTerceiro, &RendPJ::setDecimoTerceiro);
}

TFMRendPJ::~TFMRendPJ() = default;

// Connects a value field to the RendPJ setter passed as a member pointer. The write happens only
// when there is a current item and the form is not being filled by mostrarItem.
void TFMRendPJ::ligarValor(CampoValor* campo, void (RendPJ::*definir)(double))
{
    connect(campo, &CampoValor::valorAlterado, this, [this, definir](double valor) {
        if (RendPJ* rend = item(); rend && !isMostrando()) {
            (rend->*definir)(valor);
            itemAlterado();
        }
    });
}

// The order argument is unused; only dependentes_ picks the collection.
void TFMRendPJ::recuperarColecao(int)
{
    const IdDeclaracao& id = *getIdDeclaracao();
    colecao_ = dependentes_ ? fachada().recuperarRendPJDependentes(id) : fachada().recuperarRendPJTitular(id);
}

// A new item is flagged as a dependant's when this is the dependants' list and handed to the
// facade; posicao turns what comes back into its index in the list.
int TFMRendPJ::incluirNovo()
{
    auto rend = std::make_unique<RendPJ>();
    rend->setEhDependente(dependentes_);
    return posicao(fachada().incluirRendPJ(*getIdDeclaracao(), std::move(rend), dependentes_));
}

void TFMRendPJ::excluir(int indice)
{
    fachada().excluirRendPJ(*getIdDeclaracao(), item(indice), dependentes_);
}

void TFMRendPJ::gravarFicha()
{
    fachada().salvarRendPJ(*getIdDeclaracao(), dependentes_);
}

// For dependants, column 1 is the dependant's CPF and every later column is moved down by one, so
// both layouts share one switch. For example, dependants' column 4 "Rendimentos" becomes 3, and
// their last column 7 lands in default like the holder's 6.
QVariant TFMRendPJ::celula(int linha, int coluna) const
{
    const RendPJ* rend = item(linha);
    if (dependentes_) {
        if (coluna == 1)
            return rend->getCpfBeneficiario();
        if (coluna > 1)
            --coluna;
    }
    switch (coluna) {
    // The number shown counts rows from 1.
    case 0: return linha + 1;
    case 1: return rend->getCGCCPFFormatado();
    case 2: return rend->getNomeFontePagadora();
    case 3: return rend->getRedimentoPJ();
    case 4: return rend->getPrevidenciaOficial();
    case 5: return rend->getImpostoRetidoFonte();
    default: return rend->getDecimoTerceiro();
    }
}

// With no item, every field is cleared to empty text or zero.
void TFMRendPJ::mostrarItem(int indice)
{
    const RendPJ* rend = item(indice);
    ui_->editCPFDependente->setCPF(rend ? rend->getCpfBeneficiario() : QString());
    ui_->editNome->setText(rend ? rend->getNomeFontePagadora() : QString());
    ui_->editCNPJCPF->setNI(rend ? rend->getCGCCPF() : QString());
    ui_->editRendimento->setValor(rend ? rend->getRedimentoPJ() : 0.0);
    ui_->editPrevidencia->setValor(rend ? rend->getPrevidenciaOficial() : 0.0);
    ui_->editImposto->setValor(rend ? rend->getImpostoRetidoFonte() : 0.0);
    ui_->editDecimoTerceiro->setValor(rend ? rend->getDecimoTerceiro() : 0.0);
}

// Each total comes from the facade for the chosen list and is shown with two decimals.
void TFMRendPJ::mostrarTotais()
{
    const IdDeclaracao& id = *getIdDeclaracao();
    IFachadaVAXO& f = fachada();
    ui_->totalRendimento->setText(Formatos::numero(f.totalRendimentosRendPJ(id, dependentes_), 2, true));
    ui_->totalPrevidencia->setText(Formatos::numero(f.totalPrevidenciaRendPJ(id, dependentes_), 2, true));
    ui_->totalImposto->setText(Formatos::numero(f.totalImpostoRetidoRendPJ(id, dependentes_), 2, true));
    ui_->totalDecimoTerceiro->setText(Formatos::numero(f.totalDecimoTerceiroRendPJ(id, dependentes_), 2, true));
}

bool TFMRendPJ::podeDeixarItem()
{
    const RendPJ* rend = item();
    if (!rend || impostoSemRendimentoConfirmado_ || rend->getImpostoRetidoFonte() <= 0 || rend->getRedimentoPJ() != 0)
        return true;
    if (TMsgErro::MsgConfirmacao(kPerguntaImpostoSemRendimento) == Botao::Sim) {
        impostoSemRendimentoConfirmado_ = true;
        return true;
    }
    ui_->editRendimento->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFMRendPJ::aoDesativar()
{
    // The ficha is being left whatever the answer: the question only warns.
    podeDeixarItem();
}

// Turns a pending item's field name, one of the kCampo constants, into its control and gives it
// focus.
void TFMRendPJ::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    if (campo == kCampoCPFDependente)
        controle = ui_->editCPFDependente;
    else if (campo == kCampoNome)
        controle = ui_->editNome;
    else if (campo == kCampoCNPJCPF)
        controle = ui_->editCNPJCPF;
    else if (campo == kCampoRendimento)
        controle = ui_->editRendimento;
    else if (campo == kCampoImposto)
        controle = ui_->editImposto;
    else if (campo == kCampoDecimoTerceiro)
        controle = ui_->editDecimoTerceiro;
    else if (campo == kCampoPrevidencia)
        controle = ui_->editPrevidencia;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
