/*
 * A modal question with three buttons for saving a declaration that has pending warnings; each
 * button stores its choice in escolha_ and closes the dialog, and perguntar builds the dialog,
 * runs it and returns that choice.
 */
#include "TfrAvisoPendenciasGravacao.h"

#include "ui_TfrAvisoPendenciasGravacao.h"

#include "services/casos/CasoGravarEntrega.h"

#include <QPushButton>

TfrAvisoPendenciasGravacao::TfrAvisoPendenciasGravacao(QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrAvisoPendenciasGravacao>())
{
    ui_->setupUi(this);
    setWindowTitle(CasoGravarEntrega::kTituloPendencias);
    // The text breaks its line with a carriage return.
    ui_->rotuloTexto->setText(QString(CasoGravarEntrega::kAvisoPendencias).replace(u'\r', u'\n'));
    // Only kGravar accepts; kCorrigir and kCancelar both reject, so callers tell those two apart
    // by escolha_, not by the result of exec.
    const auto escolher = [this](Escolha escolha) {
        escolha_ = escolha;
        escolha == Escolha::kGravar ? accept() : reject();
    };
    connect(ui_->botaoCorrigir, &QPushButton::clicked, this, [escolher] { escolher(Escolha::kCorrigir); });
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, [escolher] { escolher(Escolha::kCancelar); });
    connect(ui_->botaoGravar, &QPushButton::clicked, this, [escolher] { escolher(Escolha::kGravar); });
}

TfrAvisoPendenciasGravacao::~TfrAvisoPendenciasGravacao() = default;

TfrAvisoPendenciasGravacao::Escolha TfrAvisoPendenciasGravacao::perguntar(QWidget* pai)
{
    TfrAvisoPendenciasGravacao dialogo(pai);
    dialogo.exec();
    // When the dialog is closed by Esc or the title bar, no button ran, so the default kCancelar
    // is returned.
    return dialogo.escolha_;
}
