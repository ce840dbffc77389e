/*
 * Edits the exempt-income ficha through the linhas_ table, where each entry pairs a CampoValor
 * with its pending-field name and the ficha's getter and setter; loading, writing back and
 * focusing a pendency all walk that same table. Each change is written straight into the ficha
 * fetched from the facade, marks the frame altered and recomputes the read-only lines. Those lines
 * combine the ficha's own totals with the demonstratives' amounts when the declaration has a
 * demonstratives object. carregando_ stops values set while loading from being written back, and
 * emGanhos_ stops the gains dialog from opening twice.
 */
#include "TfmRendimentoIsento.h"

#include "ui_TfmRendimentoIsento.h"

#include "TfmLucrosDependentes.h"
#include "TfrAvisoIsentosGanhos.h"
#include "TratamentoFalhas.h"

#include "model/Declaracao.h"
#include "model/ITotaisDemonstrativos.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "services/IFachadaVAXO.h"

#include <QFocusEvent>
#include <QTimer>

using R = RendIsentosNaoTributaveis;

TfmRendimentoIsento::TfmRendimentoIsento(QWidget* pai)
    : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmRendimentoIsento>())
{
    ui_->setupUi(this);
    // The order of this table is the order in which abrir fills the boxes and focarPendencia tries
    // the names; each name is compared by its text, through the stored pointer.
    linhas_ = {
        {ui_->editIndenizacao, &R::kCampoIndenizacao, &R::getIsentoIndenizacao, &R::setIsentoIndenizacao},
        {ui_->editLucros, &R::kCampoLucros, &R::getIsentoLucros, &R::setIsentoLucros},
        {ui_->editAposentadoria, &R::kCampoAposentadoria, &R::getIsentoAposentadoria, &R::setIsentoAposentadoria},
        {ui_->editPeculio, &R::kCampoPeculio, &R::getIsentoPeculio, &R::setIsentoPeculio},
        {ui_->editPensao, &R::kCampoPensao, &R::getIsentoPensao, &R::setIsentoPensao},
        {ui_->editPoupanca, &R::kCampoPoupanca, &R::getIsentoPoupanca, &R::setIsentoPoupanca},
        {ui_->editPatrimonio, &R::kCampoPatrimonio, &R::getIsentoPatrimonio, &R::setIsentoPatrimonio},
        {ui_->editOutros, &R::kCampoOutros, &R::getIsentoOutros, &R::setIsentoOutros},
    };
    for (const Linha& linha : linhas_) {
        // The lambda holds its own copy of the Linha, not a reference into linhas_.
        connect(linha.campo, &CampoValor::valorAlterado, this,
                [this, linha] { TratamentoFalhas::protegido([&] { aoAlterarValor(linha); }); });
    }
    connect(ui_->editDescricaoOutros, &QLineEdit::textEdited, this,
            [this] { TratamentoFalhas::protegido([this] { aoAlterarDescricao(); }); });
    connect(ui_->botaoDependentes, &QToolButton::clicked, this,
            [this] { TratamentoFalhas::protegido([this] { abrirDependentes(); }); });

    // Line 02 is computed, yet takes the focus: reaching it opens the
    // dialog where its amounts are typed.
    ui_->editGanhosCapital->setFocusPolicy(Qt::StrongFocus);
    ui_->editGanhosCapital->installEventFilter(this);
    setControleInicial(ui_->editIndenizacao);
}

TfmRendimentoIsento::~TfmRendimentoIsento() = default;

RendIsentosNaoTributaveis& TfmRendimentoIsento::ficha() const
{
    // The ficha is looked up again on every call, so writes go to the object the facade returns
    // for the current declaration at that moment.
    return fachada().recuperarRendIsentosNaoTributaveis(*getIdDeclaracao());
}

void TfmRendimentoIsento::abrir(const IdDeclaracaoPtr& id)
{
    // While carregando_ is set, the value handlers return early, so the boxes filled below are
    // neither written back nor counted as edits.
    carregando_ = true;
    const R& rend = fachada().recuperarRendIsentosNaoTributaveis(*id);
    for (const Linha& linha : linhas_)
        linha.campo->setValor((rend.*linha.ler)());
    ui_->editDescricaoOutros->setText(rend.getIsentoDescricao());
    carregando_ = false;
    // This is called only after carregando_ is cleared; it reads getIdDeclaracao(), so the base
    // must already hold the declaration being opened.
    mostrarCalculados();
}

void TfmRendimentoIsento::atualizar()
{
    // With no declaration open nothing is shown, since mostrarCalculados dereferences the id.
    if (getIdDeclaracao())
        mostrarCalculados();
}

void TfmRendimentoIsento::mostrarCalculados()
{
    const IdDeclaracao& id = *getIdDeclaracao();
    const R& rend = ficha();
    const Declaracao& declaracao = fachada().recuperarDeclaracao(id);
    ITotaisDemonstrativos* demonstrativos = declaracao.getCadastros().demonstrativos;
    double rural = 0;
    double ganhos = rend.totalAvisos();
    if (demonstrativos) {
        rural = demonstrativos->isentoAtividadeRuralTitular(id) + demonstrativos->isentoAtividadeRuralDependentes(id);
        ganhos += demonstrativos->ganhosCapitalPequenoValor(id) + demonstrativos->ganhosCapitalUnicoImovel(id)
            + demonstrativos->ganhosCapitalReducao(id) + demonstrativos->variacaoCambialIsento(id);
    }
    ui_->editGanhosCapital->setValor(ganhos);
    ui_->editAtividadeRural->setValor(rural);
    ui_->editDependentes->setValor(rend.totalDependentes());
    // TOTAL is the declaration's figure, not a sum of this screen's boxes.
    ui_->editTotal->setValor(declaracao.getTotalIsentos());
}

void TfmRendimentoIsento::aoAlterarValor(const Linha& linha)
{
    if (carregando_)
        return;
    (ficha().*linha.gravar)(linha.campo->valor());
    setAlterado(true);
    mostrarCalculados();
}

void TfmRendimentoIsento::aoAlterarDescricao()
{
    if (carregando_)
        return;
    ficha().setIsentoDescricao(ui_->editDescricaoOutros->text());
    setAlterado(true);
}

void TfmRendimentoIsento::salvar()
{
    fachada().salvarRendIsentosNaoTributaveis(*getIdDeclaracao());
}

bool TfmRendimentoIsento::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui_->editGanhosCapital && evento->type() == QEvent::FocusIn) {
        // Only the user's reaching the line opens the dialog, not the window
        // coming back to the front with the line focused.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        // Besides the focus reason, the dialog is not opened while it is already open or while the
        // frame is loading.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && !emGanhos_ && !carregando_) {
            // Opened once the focus has settled, outside the focus change.
            QTimer::singleShot(0, this, [this] {
                // The checks are repeated when the zero-delay timer fires, because by then the
                // focus may have moved, the frame may be deactivating, or the dialog may already
                // be open.
                if (ui_->editGanhosCapital->hasFocus() && !emGanhos_ && !isDesativando())
                    TratamentoFalhas::protegido([this] { abrirGanhos(QString()); });
            });
        }
    }
    // The FocusIn is never consumed here; every event goes on to the base filter.
    return TFrameGenerico::eventFilter(objeto, evento);
}

void TfmRendimentoIsento::abrirGanhos(const QString& campo)
{
    if (emGanhos_)
        return;
    emGanhos_ = true;
    // The guard's destructor clears emGanhos_ on every way out, an exception included, so one
    // failure does not block the dialog for good.
    struct Fim {
        bool& emGanhos;
        ~Fim() { emGanhos = false; }
    } fim{emGanhos_};

    const IdDeclaracao& id = *getIdDeclaracao();
    // The ficha is saved before the dialog and again after it, so both its starting state and
    // whatever the dialog changed are stored.
    fachada().salvarRendIsentosNaoTributaveis(id);
    TfrAvisoIsentosGanhos::Transportados transportados;
    if (ITotaisDemonstrativos* d = fachada().recuperarDeclaracao(id).getCadastros().demonstrativos) {
        transportados.pequenoValor = d->ganhosCapitalPequenoValor(id);
        transportados.unicoImovel = d->ganhosCapitalUnicoImovel(id);
        transportados.outrosImoveis = d->ganhosCapitalReducao(id) + d->variacaoCambialIsento(id);
    }
    // The dialog is given the ficha itself, so its edits land directly in the model.
    TfrAvisoIsentosGanhos dialogo(ficha(), transportados, window());
    // The focus path passes an empty name; focarPendencia passes the pending field's name.
    dialogo.focarCampo(campo);
    dialogo.exec();
    // The frame is marked altered whatever exec returned.
    setAlterado(true);
    fachada().salvarRendIsentosNaoTributaveis(id);
    mostrarCalculados();
    // The cursor moves on: back on line 02 it would open the dialog again.
    ui_->editLucros->setFocus(Qt::OtherFocusReason);
}

void TfmRendimentoIsento::abrirDependentes()
{
    // Works on a copy: the ficha's list is replaced only when the editor reports acceptance, so a
    // cancelled edit leaves the model as it was.
    RendimentosDependentes linhas = ficha().getLucrosDependentes();
    if (!TfmLucrosDependentes::editar(window(), TfmLucrosDependentes::Lista::Isentos, linhas))
        return;
    ficha().getLucrosDependentes() = linhas;
    setAlterado(true);
    mostrarCalculados();
}

void TfmRendimentoIsento::focarPendencia(const QString& campo)
{
    // The typed amounts are matched first, then the four gain-notice fields that live in the
    // dialog, then the dependants' button; any other name goes to campoNaoTratado.
    for (const Linha& linha : linhas_) {
        if (campo == *linha.pendencia) {
            linha.campo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (campo == R::kCampoUnico || campo == R::kCampoMoeda || campo == R::kCampoPequeno
        || campo == R::kCampoAvisoOutros) {
        abrirGanhos(campo);
        return;
    }
    if (campo == R::kCampoDependentes) {
        ui_->botaoDependentes->setFocus(Qt::OtherFocusReason);
        return;
    }
    campoNaoTratado();
}
