/*
 * Shows a payment offer from CasoTransmitir as a modal dialog built from the offer's title, text
 * and button label. On acceptance the use case turns the offer into a local page, which is opened
 * through the browser service; a use-case or browser failure is reported as an error message.
 */
#include "TfrMsgGateway.h"

#include "ui_TfrMsgGateway.h"

#include "INavegador.h"

#include "core/Excecao.h"
#include "core/TMsgErro.h"

#include <QUrl>

TfrMsgGateway::TfrMsgGateway(CasoTransmitir& caso, CasoTransmitir::OfertaPagamento oferta, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrMsgGateway>()), caso_(caso), oferta_(std::move(oferta))
{
    ui_->setupUi(this);
    setWindowTitle(oferta_.titulo);
    // The offer's text carries a line break made for a fixed width; the label
    // wraps it to its own.
    ui_->rotuloMensagem->setText(QString(oferta_.texto).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified());
    ui_->botaoAceitar->setText(oferta_.botao);
    connect(ui_->botaoAceitar, &QPushButton::clicked, this, &TfrMsgGateway::aceitar);
    connect(ui_->botaoFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrMsgGateway::~TfrMsgGateway() = default;

void TfrMsgGateway::aceitar()
{
    try {
        const CasoTransmitir::PaginaPagamento pagina = caso_.aceitarOferta(oferta_);
        if (!INavegador::servico().abrir(QUrl::fromLocalFile(pagina.arquivo)))
            TMsgErro::MsgErro(pagina.erroNavegador);
    } catch (const Excecao& erro) {
        TMsgErro::MsgErro(erro.mensagem());
    }
    // Accepted even after a failure, once its message has been shown; executar ignores the result
    // either way.
    accept();
}

void TfrMsgGateway::executar(CasoTransmitir& caso, const CasoTransmitir::OfertaPagamento& oferta, QWidget* pai)
{
    TfrMsgGateway dialogo(caso, oferta, pai);
    dialogo.exec();
}
