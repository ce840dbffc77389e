/*
 * Edits the year's RendaVariavel records one month at a time. Twelve checkable buttons pick the
 * month. A grid holds thirteen market fields for common operations and thirteen for day-trade, and
 * the computed lines under them show the month's result, base, losses to carry, tax and the
 * consolidation. Typing writes every typed field into the shown month's record through aoAlterar
 * and recomputes the results from a new ApuracaoRendaVariavel over the whole collection. Leaving a
 * field validates it, saves through the facade and refreshes the carried-in values, and changing
 * month first saves any pending change. The carregando_ flag stops field signals raised while
 * mostrarMes fills the fields.
 */
#include "TFMRendaVariavel.h"

#include "ui_TFMRendaVariavel.h"

#include "TfrAvisoRendaVariavel.h"
#include "TratamentoFalhas.h"
#include "campos/CampoValor.h"

#include "core/EInvalido.h"
#include "core/TMsgErro.h"
#include "model/ApuracaoRendaVariavel.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/Pendencia.h"
#include "services/IFachadaVAXO.h"
#include "tables/Validador.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The grid, kNomesMercados and the per-market loops all expect exactly thirteen markets, so the
// build stops here if that count changes.
static_assert(GanhosLiquidosPerdas::kQuantidadeMercados == 13);

// Button captions and accessible month names, both indexed by month minus one.
const char* const kSiglas[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char* const kNomesMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL",    "MAIO",     "JUNHO",
                                   "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Per-side suffix for object names and the side's ficha title for headers and accessible names,
// indexed by the same side number the loops use.
const QString kSufixosLados[] = {QStringLiteral("Comuns"), QStringLiteral("DayTrade")};
const QString kFichasLados[] = {RendaVariavel::kFichaComuns, RendaVariavel::kFichaDayTrade};

// Object-name parts for the market fields, in market-index order; for example market 0 on the
// common side becomes "editComuns_MercVistaAcoes".
const char* const kNomesMercados[] = {"MercVistaAcoes",     "MercVistaOuro",      "MercVistaOuroFora",
                                      "MercOpcoesAcoes",    "MercOpcoesOuro",     "MercOpcoesForaBolsa",
                                      "MercOpcoesOutros",   "MercFuturoDolarEUA", "MercFuturoIndices",
                                      "MercFuturoJuros",    "MercFuturoOutros",   "MercTermoAcoesOuro",
                                      "MercTermoOutros"};

} // namespace

TFMRendaVariavel::TFMRendaVariavel(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TFMRendaVariavel>())
{
    ui_->setupUi(this);
    QFont negrito = ui_->rotuloMes->font();
    negrito.setBold(true);
    ui_->rotuloMes->setFont(negrito);

    // Buttons get the ids 1 to kMeses, so idClicked hands the month number straight to
    // escolherMes. The group is exclusive, so only the shown month stays checked.
    botoesMeses_ = new QButtonGroup(this);
    botoesMeses_->setExclusive(true);
    for (int mes = 1; mes <= ColecaoRendaVariavel::kMeses; ++mes) {
        auto* botao = new QPushButton(QString::fromLatin1(kSiglas[mes - 1]), ui_->painelMeses);
        botao->setObjectName(QStringLiteral("botaoMes%1").arg(mes));
        botao->setAccessibleName(QString::fromUtf8(kNomesMeses[mes - 1]));
        botao->setCheckable(true);
        botao->setAutoDefault(false);
        // Every button is at least as wide as the text "DEZ" plus 16 pixels, so the months share
        // one minimum width.
        botao->setMinimumWidth(botao->fontMetrics().horizontalAdvance(QStringLiteral("DEZ")) + 16);
        ui_->disposicaoMeses->addWidget(botao);
        botoesMeses_->addButton(botao, mes);
    }
    ui_->disposicaoMeses->addStretch(1);
    // Click handling runs inside TratamentoFalhas::protegido, like every field handler set up in
    // novoCampo.
    connect(botoesMeses_, &QButtonGroup::idClicked, this,
            [this](int mes) { TratamentoFalhas::protegido([this, mes] { escolherMes(mes); }); });

    montarGrade();
    // The first focus goes to the first common market field, which exists only once montarGrade
    // has run.
    setControleInicial(mercados_[kComuns][0]);
}

TFMRendaVariavel::~TFMRendaVariavel() = default;

// Creates a value field in the grid panel; editavel false marks it computed. editingFinished leads
// to aoSairCampo, which validates and saves.
CampoValor* TFMRendaVariavel::novoCampo(const QString& nome, const QString& acessivel, bool editavel, bool negativo)
{
    auto* campo = new CampoValor(ui_->painelGrade);
    campo->setObjectName(nome);
    campo->setAccessibleName(acessivel);
    campo->setAceitaNegativo(negativo);
    campo->setCalculado(!editavel);
    // Connected even when computed: the carried-in fields are typed in
    // January. A computed field is never edited, so it never signals.
    connect(campo, &CampoValor::valorAlterado, this, [this] { TratamentoFalhas::protegido([this] { aoAlterar(); }); });
    connect(campo, &QLineEdit::editingFinished, this,
            [this, campo] { TratamentoFalhas::protegido([this, campo] { aoSairCampo(campo); }); });
    return campo;
}

QLabel* TFMRendaVariavel::novoRotulo(const QString& texto, bool destaque)
{
    auto* rotulo = new QLabel(texto, ui_->painelGrade);
    if (destaque) {
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
    }
    return rotulo;
}

// Row 0 holds the column headers and the next thirteen rows the markets, with the common field in
// column 1 and day-trade in column 2. After them come a separator, the computed per-side lines,
// the rate row and the month's consolidation lines.
void TFMRendaVariavel::montarGrade()
{
    QGridLayout* grade = ui_->grade;
    int linha = 0;
    grade->addWidget(novoRotulo(QStringLiteral("Mercados"), true), linha, 0);
    for (int lado = 0; lado < kLados; ++lado) {
        QLabel* cabecalho = novoRotulo(kFichasLados[lado], true);
        cabecalho->setAlignment(Qt::AlignCenter);
        grade->addWidget(cabecalho, linha, 1 + lado);
    }
    ++linha;

    for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado, ++linha) {
        QLabel* rotulo = novoRotulo(GanhosLiquidosPerdas::legenda(mercado));
        grade->addWidget(rotulo, linha, 0);
        for (int lado = 0; lado < kLados; ++lado) {
            CampoValor* campo = novoCampo(QStringLiteral("edit%1_%2").arg(kSufixosLados[lado], QLatin1String(kNomesMercados[mercado])),
                                          GanhosLiquidosPerdas::campoValidacao(mercado, lado == kDayTrade), true, true);
            mercados_[lado][mercado] = campo;
            grade->addWidget(campo, linha, 1 + lado);
        }
        // The caption's buddy is the common field, so its shortcut lands there.
        rotulo->setBuddy(mercados_[kComuns][mercado]);
    }

    auto separador = [&] {
        auto* linhaSeparadora = new QFrame(ui_->painelGrade);
        linhaSeparadora->setFrameShape(QFrame::HLine);
        linhaSeparadora->setFrameShadow(QFrame::Sunken);
        // Each separator spans columns 0 to 2 and uses up a row.
        grade->addWidget(linhaSeparadora, linha++, 0, 1, 3);
    };
    // One computed line per kind of operation: caption, then the two fields.
    auto porLado = [&](const QString& legenda, const QString& nome, std::array<CampoValor*, kLados>& campos,
                       bool destaque = false) {
        grade->addWidget(novoRotulo(legenda, destaque), linha, 0);
        for (int lado = 0; lado < kLados; ++lado) {
            campos[lado] = novoCampo(QStringLiteral("edit%1%2").arg(nome, kSufixosLados[lado]),
                                     kFichasLados[lado] + QStringLiteral(" - ") + legenda, false, false);
            grade->addWidget(campos[lado], linha, 1 + lado);
        }
        ++linha;
    };

    separador();
    porLado(QStringLiteral("Resultado Líquido do Mês"), QStringLiteral("Resultado"), resultado_, true);
    porLado(QStringLiteral("Resultado Negativo até Mês Anterior"), QStringLiteral("PrejuizoAnterior"), prejuizoAnterior_);
    porLado(QStringLiteral("Base de Cálculo do Imposto"), QStringLiteral("Base"), base_);
    porLado(QStringLiteral("Prejuízo a Compensar"), QStringLiteral("PrejuizoCompensar"), prejuizoCompensar_);
    grade->addWidget(novoRotulo(QStringLiteral("Alíquota do Imposto")), linha, 0);
    for (int lado = 0; lado < kLados; ++lado) {
        // The rate shown is fixed text for both sides, not a computed value.
        QLabel* aliquota = novoRotulo(QStringLiteral("20%"));
        aliquota->setObjectName(QStringLiteral("rotuloAliquota%1").arg(kSufixosLados[lado]));
        aliquota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->addWidget(aliquota, linha, 1 + lado);
    }
    ++linha;
    porLado(QStringLiteral("Imposto Devido"), QStringLiteral("ImpostoDevido"), impostoDevido_, true);
    // The carried-in losses are what the pending items name.
    prejuizoAnterior_[kComuns]->setAccessibleName(RendaVariavel::kCampoResultNegComuns);
    prejuizoAnterior_[kDayTrade]->setAccessibleName(RendaVariavel::kCampoResultNegDayTrade);

    separador();
    grade->addWidget(novoRotulo(QStringLiteral("CONSOLIDAÇÃO DO MÊS"), true), linha++, 0, 1, 3);
    // The month's lines: caption and one field in the common column.
    auto doMes = [&](const QString& legenda, const QString& nome, bool editavel, bool destaque = false) {
        QLabel* rotulo = novoRotulo(legenda, destaque);
        CampoValor* campo = novoCampo(nome, legenda, editavel, false);
        rotulo->setBuddy(campo);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(campo, linha, 1);
        ++linha;
        return campo;
    };
    totalImpostoDevido_ = doMes(QStringLiteral("Total do Imposto Devido"), QStringLiteral("editTotalImpostoDevido"), false);
    // The three editable month lines take RendaVariavel's field constants as caption and
    // accessible name; the others are computed.
    irFonteAnterior_ = doMes(RendaVariavel::kCampoIRFonteAnteriorJaneiro, QStringLiteral("editIRFonteAnterior"), true);
    irFonteMes_ = doMes(RendaVariavel::kCampoIRFonteDayTradeMes, QStringLiteral("editIRFonteMes"), true);
    irFonteCompensar_ =
        doMes(QStringLiteral("IR Fonte de Day-Trade a Compensar"), QStringLiteral("editIRFonteCompensar"), false);
    impostoPagar_ = doMes(QStringLiteral("Imposto a Pagar"), QStringLiteral("editImpostoPagar"), false, true);
    impostoPago_ = doMes(RendaVariavel::kCampoImpostoPago, QStringLiteral("editImpostoPago"), true);
    // Column 3 takes the spare width and the row after the last takes the spare height, so the
    // grid stays packed at the top left.
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(linha, 1);

    // Typing goes down the common column, then down the day-trade one.
    QList<QWidget*> ordem;
    for (int lado = 0; lado < kLados; ++lado) {
        for (CampoValor* campo : mercados_[lado])
            ordem << campo;
        ordem << prejuizoAnterior_[lado];
    }
    ordem << irFonteAnterior_ << irFonteMes_ << impostoPago_;
    // Chains the fields in pairs: 13 markets and one carried-in loss per side plus three month
    // fields make 31 widgets and 30 calls. Computed fields are left out of the chain.
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// Fetches the year's collection from the facade on each call and returns the record for mes_,
// which must lie between 1 and kMeses.
RendaVariavel& TFMRendaVariavel::registroMes() const
{
    return *fachada().recuperarRendaVariavel(*getIdDeclaracao()).getMes(mes_);
}

// Shows the notice each time the form opens, then starts on January.
void TFMRendaVariavel::abrir(const IdDeclaracaoPtr&)
{
    TfrAvisoRendaVariavel::mostrar(this);
    mes_ = 1;
    mostrarMes();
}

// When the pending item's number is outside 1 to kMeses the form stays on January, but the field
// is still focused.
void TFMRendaVariavel::abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    abrir(id);
    // The item's number is its month.
    if (pendencia.getNumero() >= 1 && pendencia.getNumero() <= ColecaoRendaVariavel::kMeses)
        escolherMes(pendencia.getNumero());
    focarPendencia(pendencia.getCampo());
}

// Out-of-range months are ignored. A pending edit is saved and announced with dadosAlterados
// before mes_ changes, so it is stored against the month it was typed in.
void TFMRendaVariavel::escolherMes(int mes)
{
    if (mes < 1 || mes > ColecaoRendaVariavel::kMeses)
        return;
    if (isAlterado()) {
        salvar();
        setAlterado(false);
        emit dadosAlterados();
    }
    mes_ = mes;
    mostrarMes();
}

void TFMRendaVariavel::mostrarMes()
{
    // Guards the setValor calls below so aoAlterar does not copy half-filled fields back into the
    // record.
    carregando_ = true;
    // Checks the button here too, because the month can also change without a click, as in abrir
    // and abrirEmPendencia.
    if (QAbstractButton* botao = botoesMeses_->button(mes_))
        botao->setChecked(true);
    ui_->rotuloMes->setText(kTituloMes + QString::fromUtf8(kNomesMeses[mes_ - 1]));
    const RendaVariavel& registro = registroMes();
    for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
        mercados_[kComuns][mercado]->setValor(registro.getGCComuns().getValor(mercado));
        mercados_[kDayTrade][mercado]->setValor(registro.getGCDayTrade().getValor(mercado));
    }
    irFonteMes_->setValor(registro.getIRFonteDayTradeMes());
    impostoPago_->setValor(registro.getImpostoPago());
    // What is carried in is typed in January; later months show what the
    // months before carried on.
    const bool janeiro = mes_ == 1;
    for (CampoValor* campo : {prejuizoAnterior_[kComuns], prejuizoAnterior_[kDayTrade], irFonteAnterior_}) {
        campo->setCalculado(!janeiro);
        campo->setEnabled(janeiro);
    }
    carregando_ = false;
    mostrarCalculados();
}

// Builds the calculation over the whole collection, because a month's carried-in values depend on
// the months before it.
void TFMRendaVariavel::mostrarCalculados()
{
    const ApuracaoRendaVariavel apuracao(fachada().recuperarRendaVariavel(*getIdDeclaracao()));
    mostrarApurados(apuracao);
    // January's carried-in fields show what was typed, the other months'
    // what the months before carried on.
    prejuizoAnterior_[kComuns]->setValor(apuracao.prejuizoAnteriorComuns(mes_));
    prejuizoAnterior_[kDayTrade]->setValor(apuracao.prejuizoAnteriorDayTrade(mes_));
    irFonteAnterior_->setValor(apuracao.irFonteMesesAnteriores(mes_));
}

// Fills only the computed lines for mes_; the carried-in fields are left to mostrarCalculados.
void TFMRendaVariavel::mostrarApurados(const ApuracaoRendaVariavel& apuracao)
{
    const int m = mes_;
    resultado_[kComuns]->setValor(apuracao.resultadoComuns(m));
    resultado_[kDayTrade]->setValor(apuracao.resultadoDayTrade(m));
    base_[kComuns]->setValor(apuracao.baseCalculoComuns(m));
    base_[kDayTrade]->setValor(apuracao.baseCalculoDayTrade(m));
    prejuizoCompensar_[kComuns]->setValor(apuracao.prejuizoCompensarComuns(m));
    prejuizoCompensar_[kDayTrade]->setValor(apuracao.prejuizoCompensarDayTrade(m));
    impostoDevido_[kComuns]->setValor(apuracao.impostoDevidoComuns(m));
    impostoDevido_[kDayTrade]->setValor(apuracao.impostoDevidoDayTrade(m));
    totalImpostoDevido_->setValor(apuracao.totalImpostoDevido(m));
    irFonteCompensar_->setValor(apuracao.irFonteCompensar(m));
    impostoPagar_->setValor(apuracao.impostoPagar(m));
}

// Copies every typed field of the shown month into its record. The carried-in values are copied
// only in January, the only month where they can be edited. The record is marked changed but not
// saved; saving happens when a field is left or the month changes.
void TFMRendaVariavel::aoAlterar()
{
    if (carregando_)
        return;
    RendaVariavel& registro = registroMes();
    for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
        registro.getGCComuns().setValor(mercado, mercados_[kComuns][mercado]->valor());
        registro.getGCDayTrade().setValor(mercado, mercados_[kDayTrade][mercado]->valor());
    }
    registro.setIRFonteDayTradeMes(irFonteMes_->valor());
    registro.setImpostoPago(impostoPago_->valor());
    if (mes_ == 1) {
        registro.setResultNegAteMesAnteriorOpComuns(prejuizoAnterior_[kComuns]->valor());
        registro.setResultNegAteMesAnteriorOpDayTrade(prejuizoAnterior_[kDayTrade]->valor());
        registro.setIRFonteDayTradeAnteriorJaneiro(irFonteAnterior_->valor());
    }
    setAlterado(true);
    // The typed fields keep their text as typed.
    mostrarApurados(ApuracaoRendaVariavel(fachada().recuperarRendaVariavel(*getIdDeclaracao())));
}

// The carregando_ check ignores fields being filled by mostrarMes.
void TFMRendaVariavel::aoSairCampo(CampoValor* campo)
{
    if (carregando_)
        return;
    try {
        Validador::validarValor(campo->valor());
    } catch (const EInvalido& e) {
        TMsgErro::MsgErro(e.mensagem());
    }
    // Kept as typed either way: the pending items list a value that does
    // not fit until it is corrected.
    aoAlterar();
    // Saving here means each field left is stored at once; mostrarCalculados then refreshes the
    // carried-in values that aoAlterar does not touch.
    salvar();
    setAlterado(false);
    emit dadosAlterados();
    mostrarCalculados();
}

void TFMRendaVariavel::salvar()
{
    fachada().salvarRendaVariavel(*getIdDeclaracao());
}

// First checks the month-line and carried-in field names, then every market and side pair by its
// validation name, the same name novoCampo gave as accessible name.
void TFMRendaVariavel::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    if (campo == RendaVariavel::kCampoIRFonteDayTradeMes)
        controle = irFonteMes_;
    else if (campo == RendaVariavel::kCampoImpostoPago)
        controle = impostoPago_;
    else if (campo == RendaVariavel::kCampoResultNegComuns)
        controle = prejuizoAnterior_[kComuns];
    else if (campo == RendaVariavel::kCampoResultNegDayTrade)
        controle = prejuizoAnterior_[kDayTrade];
    else if (campo == RendaVariavel::kCampoIRFonteAnteriorJaneiro)
        controle = irFonteAnterior_;
    for (int mercado = 0; !controle && mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
        for (int lado = 0; !controle && lado < kLados; ++lado) {
            if (campo == GanhosLiquidosPerdas::campoValidacao(mercado, lado == kDayTrade))
                controle = mercados_[lado][mercado];
        }
    }
    if (!controle)
        campoNaoTratado();
    // Scrolls the grid so the control is in view before it gets focus.
    ui_->areaRolagem->ensureWidgetVisible(controle);
    controle->setFocus(Qt::OtherFocusReason);
}
