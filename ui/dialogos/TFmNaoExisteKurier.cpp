/*
 * Tells the user that the transmitter is not installed. The title, text and site come from
 * CasoTransmitir. Clicking the link opens the site through the program's browser service. executar
 * builds the dialog on the stack and runs it modally.
 */
#include "TFmNaoExisteKurier.h"

#include "ui_TFmNaoExisteKurier.h"

#include "INavegador.h"

#include "core/TMsgErro.h"
#include "services/casos/CasoTransmitir.h"

#include <QUrl>

TFmNaoExisteKurier::TFmNaoExisteKurier(QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TFmNaoExisteKurier>())
{
    ui_->setupUi(this);
    const CasoTransmitir::AvisoNaoInstalado aviso = CasoTransmitir::avisoNaoInstalado();
    setWindowTitle(aviso.titulo);
    ui_->rotuloTexto->setText(aviso.texto);
    // The site is HTML-escaped in both the href and the visible text, because the label's text is
    // markup.
    ui_->rotuloSite->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(aviso.site.toHtmlEscaped(), aviso.site.toHtmlEscaped()));
    ui_->rotuloSite->setAccessibleName(aviso.site);
    // The desktop's browser is reached through the program's own service, so
    // the label must not open the link by itself.
    ui_->rotuloSite->setOpenExternalLinks(false);
    connect(ui_->rotuloSite, &QLabel::linkActivated, this, &TFmNaoExisteKurier::abrirSite);
    connect(ui_->botaoOK, &QPushButton::clicked, this, &QDialog::accept);
}

TFmNaoExisteKurier::~TFmNaoExisteKurier() = default;

void TFmNaoExisteKurier::abrirSite(const QString& endereco)
{
    // A failed open is reported as a failure to connect.
    if (!INavegador::servico().abrir(QUrl(endereco)))
        TMsgErro::MsgErro(QStringLiteral("Não foi possível conectar na Internet. "));
}

void TFmNaoExisteKurier::executar(QWidget* pai)
{
    TFmNaoExisteKurier aviso(pai);
    aviso.exec();
}
