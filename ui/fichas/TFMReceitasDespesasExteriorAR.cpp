/*
 * Lists a declaration's rural-activity receipts and expenses abroad, one entry per country, on the
 * same TFrameListaDe pattern, with the search texts left empty. The country box takes three-digit
 * numeric codes, and codes pass through ReceitaDespesaExteriorAR::codigoTabela both when stored
 * and when shown. Each of the three value fields writes through valorAlterado, which calls a
 * setter by member pointer and redisplays the original-currency result the entry returns
 * afterwards. The list's data, inclusion, deletion, saving and totals all go through the facade's
 * rural-activity register.
 */
#include "TFMReceitasDespesasExteriorAR.h"

#include "ui_TFMReceitasDespesasExteriorAR.h"

#include "core/Formatos.h"

#include "model/CadastroAtividadeRural.h"
#include "services/IFachadaVAXO.h"

#include <QHeaderView>
#include <QTableView>

TFMReceitasDespesasExteriorAR::TFMReceitasDespesasExteriorAR(QWidget* pai)
    : TFrameListaDe(pai), ui_(std::make_unique<Ui::TFMReceitasDespesasExteriorAR>())
{
    auto* formulario = new QWidget(this);
    ui_->setupUi(formulario);
    montar(formulario, ui_->painelItem,
           {QStringLiteral("Dados de Receita e Despesa no Exterior n° "),
            {QStringLiteral("Primeiro país"), QStringLiteral("País anterior"), QStringLiteral("Próximo país"),
             QStringLiteral("Último país"), QStringLiteral("Novo país"), QStringLiteral("Excluir país")},
            kPerguntaExcluir,
            {QStringLiteral("N°"), QStringLiteral("País"), QStringLiteral("Nome do País"),
             QStringLiteral("Receita Bruta"), QStringLiteral("Despesas"), QStringLiteral("Resultado I - US$")},
            QString(), QString(), QString(), QString()});
    setControleInicial(ui_->caixaPais);
    // Widens the country-code column to the width of its heading plus 24 pixels.
    tabela()->horizontalHeader()->resizeSection(1, tabela()->fontMetrics().horizontalAdvance(QStringLiteral("País")) + 24);

    // Country codes are three characters long and numeric, checked by the box before codigoAceito
    // is emitted.
    ui_->caixaPais->setTamanhoCodigo(3);
    ui_->caixaPais->setCodigoNumerico(true);
    ui_->caixaPais->setMensagemCodigoInvalido(QStringLiteral("Código de pais inválido"));
    ui_->caixaPais->setRotuloDescricao(ui_->rotuloNomePais);

    connect(ui_->caixaPais, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo) {
        if (ReceitaDespesaExteriorAR* pais = item(); pais && !isMostrando()) {
            pais->setCodigoPais(ReceitaDespesaExteriorAR::codigoTabela(codigo));
            itemAlterado();
        }
    });
    // Receipts, expenses and the US-dollar result share one path. The original-currency field is
    // not connected and is only shown.
    connect(ui_->editReceita, &CampoValor::valorAlterado, this,
            [this](double v) { valorAlterado(&ReceitaDespesaExteriorAR::setReceitaBrutaTotal, v); });
    connect(ui_->editDespesa, &CampoValor::valorAlterado, this,
            [this](double v) { valorAlterado(&ReceitaDespesaExteriorAR::setDespesaCusteioInvestimento, v); });
    connect(ui_->editResultadoDolar, &CampoValor::valorAlterado, this,
            [this](double v) { valorAlterado(&ReceitaDespesaExteriorAR::setResultadoDolar, v); });
}

TFMReceitasDespesasExteriorAR::~TFMReceitasDespesasExteriorAR() = default;

// For example, when the receipts field changes, setReceitaBrutaTotal(v) runs on the current entry,
// and then editResultadoOriginal is set from getResultadoMoedaOriginal() as the entry now returns
// it.
void TFMReceitasDespesasExteriorAR::valorAlterado(void (ReceitaDespesaExteriorAR::*gravar)(double), double valor)
{
    ReceitaDespesaExteriorAR* pais = item();
    if (!pais || isMostrando())
        return;
    (pais->*gravar)(valor);
    ui_->editResultadoOriginal->setValor(pais->getResultadoMoedaOriginal());
    itemAlterado();
}

// Fills the country box once per frame.
void TFMReceitasDespesasExteriorAR::preencherTabelas()
{
    if (tabelasPreenchidas_)
        return;
    tabelasPreenchidas_ = true;
    ui_->caixaPais->preencher(fachada().recuperarPaises());
}

// The order argument is ignored, and the register's order is used as it is.
void TFMReceitasDespesasExteriorAR::recuperarColecao(int)
{
    colecao_ = fachada().atividadeRural().receitasDespesasExterior().recuperar(*getIdDeclaracao());
}

int TFMReceitasDespesasExteriorAR::incluirNovo()
{
    return posicao(fachada().atividadeRural().receitasDespesasExterior().incluir(
        *getIdDeclaracao(), std::make_unique<ReceitaDespesaExteriorAR>()));
}

void TFMReceitasDespesasExteriorAR::excluir(int indice)
{
    fachada().atividadeRural().receitasDespesasExterior().excluir(*getIdDeclaracao(), item(indice));
}

// The register is updated before it is saved, as the dependants frame does.
void TFMReceitasDespesasExteriorAR::gravarFicha()
{
    CadastroReceitasDespesasExteriorAR& cadastro = fachada().atividadeRural().receitasDespesasExterior();
    cadastro.atualizar(*getIdDeclaracao());
    cadastro.salvar(*getIdDeclaracao());
}

// Columns 0 to 5, with column 0 one-based and columns 5 and above showing the dollar result.
QVariant TFMReceitasDespesasExteriorAR::celula(int linha, int coluna) const
{
    const ReceitaDespesaExteriorAR* pais = item(linha);
    switch (coluna) {
    case 0: return linha + 1;
    case 1: return pais->getCodigoPais();
    // Finds the code's row in the country box and reads column 1 of the box's model. A code the
    // box lacks shows an empty string.
    case 2: {
        // The name as the country box knows it.
        const int i = ui_->caixaPais->findText(ReceitaDespesaExteriorAR::codigoTabela(pais->getCodigoPais()));
        return i >= 0 ? ui_->caixaPais->model()->index(i, 1).data().toString() : QString();
    }
    case 3: return pais->getReceitaBrutaTotal();
    case 4: return pais->getDespesaCusteioInvestimento();
    default: return pais->getResultadoDolar();
    }
}

// An entry with no country, or no entry at all, clears the box instead of looking up an empty
// code.
void TFMReceitasDespesasExteriorAR::mostrarItem(int indice)
{
    const ReceitaDespesaExteriorAR* pais = item(indice);
    if (pais && !pais->getCodigoPais().isEmpty())
        ui_->caixaPais->setCodigo(ReceitaDespesaExteriorAR::codigoTabela(pais->getCodigoPais()));
    else
        ui_->caixaPais->limpar();
    ui_->editReceita->setValor(pais ? pais->getReceitaBrutaTotal() : 0.0);
    ui_->editDespesa->setValor(pais ? pais->getDespesaCusteioInvestimento() : 0.0);
    ui_->editResultadoOriginal->setValor(pais ? pais->getResultadoMoedaOriginal() : 0.0);
    ui_->editResultadoDolar->setValor(pais ? pais->getResultadoDolar() : 0.0);
}

// Totals over every entry of the declaration, from the register, shown with two decimals.
void TFMReceitasDespesasExteriorAR::mostrarTotais()
{
    CadastroReceitasDespesasExteriorAR& cadastro = fachada().atividadeRural().receitasDespesasExterior();
    const IdDeclaracao& id = *getIdDeclaracao();
    ui_->totalReceita->setText(Formatos::numero(cadastro.getReceitaBruta(id), 2, true));
    ui_->totalDespesa->setText(Formatos::numero(cadastro.getDespesas(id), 2, true));
    ui_->totalDolar->setText(Formatos::numero(cadastro.getResultadoDolar(id), 2, true));
}

// Maps a pending field name to its control. An unknown name goes to campoNaoTratado.
void TFMReceitasDespesasExteriorAR::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    if (campo == ReceitaDespesaExteriorAR::kCampoPais)
        controle = ui_->caixaPais;
    else if (campo == ReceitaDespesaExteriorAR::kCampoReceita)
        controle = ui_->editReceita;
    else if (campo == ReceitaDespesaExteriorAR::kCampoDespesa)
        controle = ui_->editDespesa;
    else if (campo == ReceitaDespesaExteriorAR::kCampoResultadoDolar)
        controle = ui_->editResultadoDolar;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
