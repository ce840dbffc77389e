/*
 * Sets up a notice whose texts come from its form. The title is made bold, and the title and text
 * become accessible names. mostrar runs it modally over pai's top-level window until OK.
 */
#include "TfrAvisoPagtos.h"

#include "ui_TfrAvisoPagtos.h"

TfrAvisoPagtos::TfrAvisoPagtos(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfrAvisoPagtos>())
{
    ui_->setupUi(this);
    QFont negrito = ui_->rotuloTitulo->font();
    negrito.setBold(true);
    ui_->rotuloTitulo->setFont(negrito);
    setAccessibleName(ui_->rotuloTitulo->text());
    ui_->rotuloAviso->setAccessibleName(ui_->rotuloAviso->text());
    connect(ui_->botaoOK, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(520);
}

TfrAvisoPagtos::~TfrAvisoPagtos() = default;

void TfrAvisoPagtos::mostrar(QWidget* pai)
{
    TfrAvisoPagtos aviso(pai ? pai->window() : nullptr);
    aviso.exec();
}
