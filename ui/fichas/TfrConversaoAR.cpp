/*
 * Asks the kPergunta question with Sim and Não buttons, and perguntar turns the modal result into
 * a bool.
 */
#include "TfrConversaoAR.h"

#include "ui_TfrConversaoAR.h"

TfrConversaoAR::TfrConversaoAR(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfrConversaoAR>())
{
    ui_->setupUi(this);
    // Each "\r\n" pair becomes a single "\n" for the label.
    const QString texto = QString(kPergunta).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui_->rotuloPergunta->setText(texto);
    ui_->rotuloPergunta->setAccessibleName(texto);
    setAccessibleName(QStringLiteral("OPÇÃO DE DECLARAÇÃO"));
    connect(ui_->botaoSim, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->botaoNao, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(560);
}

TfrConversaoAR::~TfrConversaoAR() = default;

bool TfrConversaoAR::perguntar(QWidget* pai)
{
    TfrConversaoAR janela(pai ? pai->window() : nullptr);
    // Only Sim accepts. Não and closing the window both reject and give false.
    return janela.exec() == QDialog::Accepted;
}
