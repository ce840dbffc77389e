/*
 * Lists a declaration's dependants on the TFrameListaDe base. montar receives the form, the item
 * panel, the navigation and delete texts, the delete question, the column headings and the search
 * texts. The base drives the list through the overrides here that fetch, add, delete, save, fill
 * cells and show an item. Edits to the code, name and date go into the current dependant only when
 * one exists and the base is not merely showing it (isMostrando), followed by itemAlterado. The
 * two education-expense quantities sit outside the list: abrir reads them from the facade, and on
 * leaving a field the value is normalised, saved at once and the deduction total is redrawn.
 */
#include "TFMDependentes.h"

#include "ui_TFMDependentes.h"

#include "core/Formatos.h"
#include "services/IFachadaVAXO.h"
#include "tables/Validador.h"

// The designer form is built inside its own widget, owned by this frame, and montar places it.
TFMDependentes::TFMDependentes(QWidget* pai) : TFrameListaDe(pai), ui_(std::make_unique<Ui::TFMDependentes>())
{
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados do Dependente de n° "),
            {QStringLiteral("Primeiro dependente"), QStringLiteral("Dependente anterior"),
             QStringLiteral("Próximo dependente"), QStringLiteral("Último dependente"), QStringLiteral("Novo dependente"),
             QStringLiteral("Excluir dependente")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Nascimento")},
            QStringLiteral("Código do Dependente"), QStringLiteral("código do dependente:"),
            QStringLiteral("Dependente com código "), QStringLiteral(" não encontrado.")});
    setControleInicial(ui_->caixaCodigo);

    const QString codigoInvalido = QStringLiteral("Código de dependente em branco ou inválido");
    ui_->caixaCodigo->setMensagemCodigoInvalido(codigoInvalido);
    ui_->caixaCodigo->setRotuloDescricao(ui_->rotuloDescricaoCodigo);
    caixaBusca()->setMensagemCodigoInvalido(codigoInvalido);
    // The accessible names are taken from the labels' text with the '&' mnemonic marker removed.
    ui_->editQtdeDependentes->setAccessibleName(ui_->rotuloQtdeDependentes->text().remove(u'&'));
    ui_->editQtdeAlimentandos->setAccessibleName(ui_->rotuloQtdeAlimentandos->text().remove(u'&'));

    connect(ui_->caixaCodigo, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) {
        // Without the isMostrando test, loading an item into the controls would write it back and
        // mark it as changed.
        if (Dependente* dependente = item(); dependente && !isMostrando()) {
            dependente->setCodigo(codigo);
            itemAlterado();
        }
    });
    // The name is written on each keystroke, not on leaving the field.
    connect(ui_->editNome, &QLineEdit::textChanged, this, [this](const QString& nome) {
        if (Dependente* dependente = item(); dependente && !isMostrando()) {
            dependente->setNome(nome);
            itemAlterado();
        }
    });
    connect(ui_->editDataNascimento, &CampoData::confirmado, this, [this] {
        if (Dependente* dependente = item(); dependente && !isMostrando()) {
            dependente->setDataNascimento(ui_->editDataNascimento->data());
            itemAlterado();
        }
    });
    // The flag selects which quantity is stored: false for dependants, true for alimony
    // beneficiaries.
    aoSair(ui_->editQtdeDependentes, [this] { aoSairQuantidade(ui_->editQtdeDependentes, false); });
    aoSair(ui_->editQtdeAlimentandos, [this] { aoSairQuantidade(ui_->editQtdeAlimentandos, true); });
}

TFMDependentes::~TFMDependentes() = default;

// The base opens first, so the declaration id used by the quantity getters is set.
void TFMDependentes::abrir(const IdDeclaracaoPtr& id)
{
    TFrameListaDe::abrir(id);
    ui_->editQtdeDependentes->setText(QString::number(fachada().getQtdeDependentesInstrucao(*id)));
    ui_->editQtdeAlimentandos->setText(QString::number(fachada().getQtdeAlimentandosInstrucao(*id)));
}

// Runs its body once per frame. The code box and the search box are filled from the same table of
// dependence kinds.
void TFMDependentes::preencherTabelas()
{
    if (tabelasPreenchidas_)
        return;
    tabelasPreenchidas_ = true;
    ui_->caixaCodigo->preencher(fachada().recuperarDependencias());
    caixaBusca()->preencher(fachada().recuperarDependencias());
}

void TFMDependentes::recuperarColecao(int ordem)
{
    colecao_ = fachada().recuperarDependentes(*getIdDeclaracao(), ordem);
}

void TFMDependentes::ordenar(int ordem)
{
    // The register offers the order only when the view is asked for again.
    colecao_ = fachada().recuperarDependentes(*getIdDeclaracao(), ordem);
}

// Adds an empty Dependente through the facade and returns its position in the list, which the base
// then selects.
int TFMDependentes::incluirNovo()
{
    return posicao(fachada().incluirDependente(*getIdDeclaracao(), std::make_unique<Dependente>()));
}

void TFMDependentes::excluir(int indice)
{
    fachada().excluirDependente(*getIdDeclaracao(), item(indice));
}

void TFMDependentes::gravarFicha()
{
    fachada().atualizarDependentes(*getIdDeclaracao());
    fachada().salvarDependentes(*getIdDeclaracao());
}

// A linear search that returns the index of the first dependant with the code, or -1 when none has
// it.
int TFMDependentes::buscarCodigo(const QString& codigo) const
{
    for (int i = 0; i < quantidadeItens(); ++i) {
        if (item(i)->getCodigo() == codigo)
            return i;
    }
    return -1;
}

// Column 0 is one-based, so row 0 shows 1. Every column from 3 on shows the birth date, or an
// empty string when no date is filled.
QVariant TFMDependentes::celula(int linha, int coluna) const
{
    const Dependente* dependente = item(linha);
    switch (coluna) {
    case 0: return linha + 1;
    case 1: return dependente->getCodigo();
    case 2: return dependente->getNome();
    default:
        return Validador::dataPreenchida(dependente->getDataNascimento()) ? QVariant(dependente->getDataNascimento())
                                                                          : QVariant(QString());
    }
}

// A null dependant, when no item is selected, clears all three controls.
void TFMDependentes::mostrarItem(int indice)
{
    const Dependente* dependente = item(indice);
    ui_->caixaCodigo->setCodigo(dependente ? dependente->getCodigo() : QString());
    ui_->editNome->setText(dependente ? dependente->getNome() : QString());
    ui_->editDataNascimento->setData(dependente ? dependente->getDataNascimento() : QDate());
}

void TFMDependentes::mostrarTotais()
{
    ui_->totalDeducao->setText(Formatos::numero(fachada().calcularDeducaoDependentes(*getIdDeclaracao()), 2, true));
}

// Examples: "abc", "-3" and "1000" become 0, and " 12 " becomes 12. The field is rewritten with
// the result, and the declaration is saved and the total redrawn only when the value differs from
// the stored one.
void TFMDependentes::aoSairQuantidade(QLineEdit* campo, bool alimentandos)
{
    const IdDeclaracao& id = *getIdDeclaracao();
    bool ok = false;
    int quantidade = campo->text().trimmed().toInt(&ok);
    if (!ok || quantidade < 0 || quantidade > 999)
        quantidade = 0;
    campo->setText(QString::number(quantidade));
    const int anterior = alimentandos ? fachada().getQtdeAlimentandosInstrucao(id) : fachada().getQtdeDependentesInstrucao(id);
    if (quantidade == anterior)
        return;
    if (alimentandos)
        fachada().setQtdeAlimentandosInstrucao(id, quantidade);
    else
        fachada().setQtdeDependentesInstrucao(id, quantidade);
    fachada().salvarDeclaracao(id);
    mostrarTotais();
}

// An unknown field name goes to campoNaoTratado. The quantity check points at the dependants'
// quantity field.
void TFMDependentes::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    if (campo == Dependente::kCampoCodigo)
        controle = ui_->caixaCodigo;
    else if (campo == Dependente::kCampoNome)
        controle = ui_->editNome;
    else if (campo == Dependente::kCampoDataNascimento)
        controle = ui_->editDataNascimento;
    else if (campo == kCampoQtdeInstrucao)
        controle = ui_->editQtdeDependentes;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
