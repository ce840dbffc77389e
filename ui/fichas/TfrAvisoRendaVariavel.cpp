/*
 * Sets up a notice whose texts come from its form. The title is made bold, and the title and text
 * become accessible names. mostrar runs it modally over pai's top-level window, or without a
 * parent when pai is null.
 */
#include "TfrAvisoRendaVariavel.h"

#include "ui_TfrAvisoRendaVariavel.h"

TfrAvisoRendaVariavel::TfrAvisoRendaVariavel(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfrAvisoRendaVariavel>())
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

TfrAvisoRendaVariavel::~TfrAvisoRendaVariavel() = default;

void TfrAvisoRendaVariavel::mostrar(QWidget* pai)
{
    TfrAvisoRendaVariavel aviso(pai ? pai->window() : nullptr);
    aviso.exec();
}
