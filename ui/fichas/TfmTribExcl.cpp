/*
 * Edits the exclusive-taxation ficha. The two typed amounts and the "others" description are
 * written back together on any change, and the dependants' list is edited in a dialog on a copy.
 * The other lines are computed from the facade's thirteenth-salary totals and from the
 * demonstratives. carregando_ stops loading from counting as an edit, and each edit marks the
 * frame altered and refreshes the computed lines.
 */
#include "TfmTribExcl.h"

#include "ui_TfmTribExcl.h"

#include "TfmLucrosDependentes.h"
#include "TratamentoFalhas.h"

#include "model/Declaracao.h"
#include "model/ITotaisDemonstrativos.h"
#include "model/RendTribExclusiva.h"
#include "services/IFachadaVAXO.h"

TfmTribExcl::TfmTribExcl(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmTribExcl>())
{
    ui_->setupUi(this);
    // One handler serves all three inputs and rewrites all three values, so after any edit the
    // ficha holds what all three boxes show.
    const auto alterar = [this] { TratamentoFalhas::protegido([this] { aoAlterar(); }); };
    connect(ui_->editAplicacoes, &CampoValor::valorAlterado, this, alterar);
    connect(ui_->editOutros, &CampoValor::valorAlterado, this, alterar);
    connect(ui_->editDescricaoOutros, &QLineEdit::textEdited, this, alterar);
    connect(ui_->botaoDependentes, &QToolButton::clicked, this,
            [this] { TratamentoFalhas::protegido([this] { abrirDependentes(); }); });
    setControleInicial(ui_->editAplicacoes);
}

TfmTribExcl::~TfmTribExcl() = default;

RendTribExclusiva& TfmTribExcl::ficha() const
{
    return fachada().recuperarRendTribExclusiva(*getIdDeclaracao());
}

void TfmTribExcl::abrir(const IdDeclaracaoPtr& id)
{
    // While carregando_ is set, aoAlterar returns at once, so filling the boxes neither writes
    // back nor marks the frame altered.
    carregando_ = true;
    const RendTribExclusiva& rend = fachada().recuperarRendTribExclusiva(*id);
    ui_->editAplicacoes->setValor(rend.getRendAplicacoesFinanceiras());
    ui_->editOutros->setValor(rend.getOutros());
    ui_->editDescricaoOutros->setText(rend.getDescricaoOutros());
    carregando_ = false;
    mostrarCalculados();
}

void TfmTribExcl::atualizar()
{
    if (getIdDeclaracao())
        mostrarCalculados();
}

void TfmTribExcl::mostrarCalculados()
{
    const IdDeclaracao& id = *getIdDeclaracao();
    const RendTribExclusiva& rend = ficha();
    const Declaracao& declaracao = fachada().recuperarDeclaracao(id);
    // The facade's thirteenth-salary total is split by its flag: false gives the holder's line,
    // and true gives the dependants' line, which also adds the total of the dependants' own list.
    ui_->editDecimoTerceiro->setValor(fachada().totalDecimoTerceiroRendPJ(id, false));
    ui_->editDependentes->setValor(fachada().totalDecimoTerceiroRendPJ(id, true) + rend.totalDependentes());
    ITotaisDemonstrativos* d = declaracao.getCadastros().demonstrativos;
    // With no demonstratives object these four lines show 0.
    ui_->editGanhosCapital->setValor(d ? d->ganhosCapitalExclusivo(id) : 0);
    ui_->editMoedaBens->setValor(d ? d->variacaoCambialExclusivoBens(id) : 0);
    ui_->editMoedaEspecie->setValor(d ? d->variacaoCambialExclusivoEspecie(id) : 0);
    ui_->editRendaVariavel->setValor(d ? d->rendaVariavelGanhosLiquidos(id) : 0);
    // TOTAL is the declaration's figure, not a sum of this screen's boxes.
    ui_->editTotal->setValor(declaracao.getTotalExclusivos());
}

void TfmTribExcl::aoAlterar()
{
    if (carregando_)
        return;
    RendTribExclusiva& rend = ficha();
    rend.setRendAplicacoesFinanceiras(ui_->editAplicacoes->valor());
    rend.setOutros(ui_->editOutros->valor());
    rend.setDescricaoOutros(ui_->editDescricaoOutros->text());
    setAlterado(true);
    mostrarCalculados();
}

void TfmTribExcl::salvar()
{
    fachada().salvarRendTribExclusiva(*getIdDeclaracao());
}

void TfmTribExcl::abrirDependentes()
{
    // Works on a copy, which replaces the ficha's list only when the editor reports acceptance.
    RendimentosDependentes linhas = ficha().getRendimentosDependentes();
    if (!TfmLucrosDependentes::editar(window(), TfmLucrosDependentes::Lista::Exclusivos, linhas))
        return;
    ficha().getRendimentosDependentes() = linhas;
    setAlterado(true);
    mostrarCalculados();
}

void TfmTribExcl::focarPendencia(const QString& campo)
{
    // A dependants' pendency puts the focus on the button that opens their list.
    QWidget* controle = nullptr;
    if (campo == RendTribExclusiva::kCampoAplicacoes)
        controle = ui_->editAplicacoes;
    else if (campo == RendTribExclusiva::kCampoOutros)
        controle = ui_->editOutros;
    else if (campo == RendTribExclusiva::kCampoDependentes)
        controle = ui_->botaoDependentes;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
