/*
 * Runs the pending-items check for one declaration and shows the result as a list grouped by
 * ficha, with error and warning counters. verificar fills pendencias_ and the widget rows
 * together; each item row stores its index into pendencias_ under kPapelIndice, while header and
 * empty-message rows store none. A double-click, or Enter or Return through the event filter, goes
 * to escolher, which emits pendenciaEscolhida with a copy of the item and the declaration id.
 */
#include "TfrListaPendencias.h"

#include "ui_TfrListaPendencias.h"

#include "FachadaJanelas.h"

#include "core/FmtMsgErr.h"
#include "core/LogVaxo.h"
#include "services/IFachadaVAXO.h"

#include <QIcon>
#include <QKeyEvent>

namespace {

// This role holds the item's index into pendencias_; rows without it are headers or the empty-list
// message.
constexpr int kPapelIndice = Qt::UserRole + 1;
constexpr int kAlturaLinha = 18;

} // namespace

TfrListaPendencias::TfrListaPendencias(QWidget* pai) : QWidget(pai), ui_(std::make_unique<Ui::TfrListaPendencias>())
{
    ui_->setupUi(this);
    ui_->listaItens->setIconSize(QSize(16, 16));
    ui_->listaItens->installEventFilter(this);
    connect(ui_->listaItens, &QListWidget::itemDoubleClicked, this, &TfrListaPendencias::escolher);
}

TfrListaPendencias::~TfrListaPendencias() = default;

QListWidget* TfrListaPendencias::lista() const
{
    return ui_->listaItens;
}

void TfrListaPendencias::limpar()
{
    ui_->listaItens->clear();
    pendencias_.clear();
    erros_ = avisos_ = 0;
    ui_->valorErros->setText(QStringLiteral("0"));
    ui_->valorAvisos->setText(QStringLiteral("0"));
}

int TfrListaPendencias::verificar(const IdDeclaracaoPtr& id)
{
    limpar();
    id_ = id;
    ui_->rotuloNota->setText(kAguarde);
    ui_->rotuloNota->show();
    LogVaxo::gravar(QStringLiteral("Verificando pendências de ") + id->getNome());
    // The previous result is already cleared by limpar, so a failure here leaves an empty list
    // with zero counters.
    pendencias_ = FachadaJanelas::fachada().verificarPendencias(*id);

    QListWidget* lista = ui_->listaItens;
    lista->setUpdatesEnabled(false);
    if (pendencias_.empty()) {
        lista->setEnabled(false);
        // Two blank rows push the two messages down; with no flags, none of the rows can be
        // selected or chosen.
        for (const QString& texto : {QString(), QString(), kSemPendencias1, kSemPendencias2}) {
            auto* linha = new QListWidgetItem(texto, lista);
            linha->setFlags(Qt::NoItemFlags);
            linha->setSizeHint(QSize(0, kAlturaLinha));
        }
        ui_->rotuloNota->hide();
    } else {
        lista->setEnabled(true);
        ui_->rotuloNota->setText(kInstrucao);
        const QIcon iconeErro(QStringLiteral(":/icones/erro.svg"));
        const QIcon iconeAviso(QStringLiteral(":/icones/aviso.svg"));
        QFont negrito = lista->font();
        negrito.setBold(true);
        QString fichaAnterior;
        for (size_t i = 0; i < pendencias_.size(); ++i) {
            const Pendencia& p = pendencias_[i];
            // A header is added whenever the ficha changes from the previous item, so items are
            // grouped only where equal fichas are adjacent.
            if (i == 0 || p.getFicha() != fichaAnterior) {
                auto* cabecalho = new QListWidgetItem(p.getFicha(), lista);
                // Enabled but not selectable, so Enter on a header finds no index and does
                // nothing.
                cabecalho->setFlags(Qt::ItemIsEnabled);
                cabecalho->setFont(negrito);
                cabecalho->setSizeHint(QSize(0, kAlturaLinha));
                fichaAnterior = p.getFicha();
            }
            auto* linha = new QListWidgetItem(p.isErro() ? iconeErro : iconeAviso, FmtMsgErr(p.getMensagem()), lista);
            linha->setData(kPapelIndice, static_cast<int>(i));
            linha->setSizeHint(QSize(0, kAlturaLinha));
            linha->setToolTip(p.getCampo());
            if (p.isErro())
                ++erros_;
            else
                ++avisos_;
        }
    }
    // No line is current until the user picks one.
    lista->setCurrentRow(-1);
    lista->setUpdatesEnabled(true);
    ui_->valorErros->setText(QString::number(erros_));
    ui_->valorAvisos->setText(QString::number(avisos_));
    // Errors take precedence. Example: 1 error and 5 warnings gives 2; 0 errors and 3 warnings
    // gives 1; no items gives 0.
    return erros_ > 0 ? 2 : avisos_ > 0 ? 1 : 0;
}

bool TfrListaPendencias::temPendenciaDaFicha(const QString& ficha) const
{
    return std::any_of(pendencias_.begin(), pendencias_.end(),
                       [&ficha](const Pendencia& p) { return p.getFicha() == ficha; });
}

void TfrListaPendencias::escolher(QListWidgetItem* linha)
{
    if (!linha || !id_)
        return;
    const QVariant indice = linha->data(kPapelIndice);
    // Headers and message rows carry no index and are ignored here.
    if (!indice.isValid())
        return;
    // A copy: going to the field may run the check again and replace the list.
    const Pendencia pendencia = pendencias_.at(static_cast<size_t>(indice.toInt()));
    const IdDeclaracaoPtr id = id_;
    emit pendenciaEscolhida(id, pendencia);
}

bool TfrListaPendencias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui_->listaItens && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Return and Enter are consumed so the list acts on them instead of passing them up, where
        // they could trigger the dialog's default button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            escolher(ui_->listaItens->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
