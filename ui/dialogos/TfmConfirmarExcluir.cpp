/*
 * Asks whether to delete one declaration and reports which of its four buttons answered. Each
 * button stores its answer and accepts. perguntar returns the stored answer, not exec's result.
 */
#include "TfmConfirmarExcluir.h"

#include "ui_TfmConfirmarExcluir.h"

TfmConfirmarExcluir::TfmConfirmarExcluir(QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfmConfirmarExcluir>())
{
    ui_->setupUi(this);
    const auto responder = [this](Resposta r) {
        resposta_ = r;
        accept();
    };
    connect(ui_->botaoSim, &QPushButton::clicked, this, [responder] { responder(Resposta::kSim); });
    connect(ui_->botaoTodos, &QPushButton::clicked, this, [responder] { responder(Resposta::kTodos); });
    connect(ui_->botaoNao, &QPushButton::clicked, this, [responder] { responder(Resposta::kNao); });
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, [responder] { responder(Resposta::kCancelar); });
}

TfmConfirmarExcluir::~TfmConfirmarExcluir() = default;

TfmConfirmarExcluir::Resposta TfmConfirmarExcluir::perguntar(const QString& cpfFormatado, const QString& nome,
                                                              bool todosHabilitado)
{
    ui_->rotuloCPF->setText(QStringLiteral("CPF: ") + cpfFormatado);
    ui_->rotuloNome->setText(QStringLiteral("Nome: ") + nome);
    ui_->botaoTodos->setEnabled(todosHabilitado);
    // The answer is reset before each showing. Closing the window stores nothing, so it answers
    // kCancelar, and an answer from an earlier row never carries over.
    resposta_ = Resposta::kCancelar;
    ui_->botaoSim->setFocus();
    exec();
    return resposta_;
}
