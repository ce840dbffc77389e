#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfmConfirmarExcluir;
}

// The confirmation of each row of the delete dialog: "Deseja excluir
// declaração?" with the row's CPF and name, and "&Sim", "&Todos", "&Não",
// "&Cancelar". Closing it counts as "&Cancelar".
class TfmConfirmarExcluir : public QDialog {
    Q_OBJECT

public:
    enum class Resposta { kNenhuma, kSim, kTodos, kNao, kCancelar };

    explicit TfmConfirmarExcluir(QWidget* pai = nullptr);
    ~TfmConfirmarExcluir() override;

    Resposta perguntar(const QString& cpfFormatado, const QString& nome, bool todosHabilitado);

private:
    std::unique_ptr<Ui::TfmConfirmarExcluir> ui_;
    Resposta resposta_ = Resposta::kNenhuma;
};
