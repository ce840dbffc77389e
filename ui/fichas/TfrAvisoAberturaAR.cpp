/*
 * Builds a modal notice from a text that starts the same for both sides and ends with a sentence
 * that depends on the side. texto uses "\r" for line breaks, and the constructor turns them into
 * "\n" for the label. mostrar shows the dialog over the caller's top-level window and returns once
 * it closes.
 */
#include "TfrAvisoAberturaAR.h"

#include "ui_TfrAvisoAberturaAR.h"

#include "model/LadoAR.h"

TfrAvisoAberturaAR::TfrAvisoAberturaAR(int lado, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrAvisoAberturaAR>())
{
    ui_->setupUi(this);
    QFont negrito = ui_->rotuloTitulo->font();
    negrito.setBold(true);
    ui_->rotuloTitulo->setFont(negrito);
    ui_->rotuloTitulo->setText(kTitulo);
    // Each "\r" becomes "\n", so the "\r\r" at the end of the common part becomes a blank line
    // before the last sentence.
    const QString aviso = QString(texto(lado)).replace(u'\r', u'\n');
    ui_->rotuloAviso->setText(aviso);
    ui_->rotuloAviso->setAccessibleName(aviso);
    setAccessibleName(kTitulo);
    connect(ui_->botaoOK, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(560);
}

TfrAvisoAberturaAR::~TfrAvisoAberturaAR() = default;

QString TfrAvisoAberturaAR::texto(int lado)
{
    const QString comum = QStringLiteral(
        "Preencha este demonstrativo, caso se enquadre em qualquer uma das condições a seguir:\r"
        "a) apurou resultado positivo da atividade rural, em qualquer montante, se tiver rendimentos de outras "
        "atividades e estiver obrigado a apresentar a Declaração de Ajuste Anual;\r"
        "b) o montante de sua participação nas receitas brutas das unidades rurais exploradas individualmente, em "
        "parceria ou em condomínio, em 2002, foi superior a R$63.480,00, caso tenha exclusivamente receitas de "
        "atividade rural;\r"
        "c) deseja compensar prejuízo de anos anteriores e/ou do próprio ano de 2002.\r\r");
    // Only LadoAR::kExterior gets the sentence pointing to the Brasil option. Any other value gets
    // the one pointing to the Exterior option.
    return comum
        + (lado == LadoAR::kExterior
               ? QStringLiteral("Para informações sobre atividade rural no Brasil, selecione a opção Atividade Rural Brasil")
               : QStringLiteral(
                     "Para informações sobre atividade rural no Exterior, selecione a opção Atividade Rural Exterior"));
}

void TfrAvisoAberturaAR::mostrar(int lado, QWidget* pai)
{
    // A null pai gives a dialog without a parent. Otherwise the dialog is parented to pai's
    // top-level window, and exec blocks until OK accepts it.
    TfrAvisoAberturaAR aviso(lado, pai ? pai->window() : nullptr);
    aviso.exec();
}
