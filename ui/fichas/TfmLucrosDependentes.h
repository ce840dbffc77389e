#pragma once

#include "model/RendimentoDependente.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfmLucrosDependentes;
}

// The amounts received by the dependants, one line per dependant's CPF: the
// exempt income or the income taxed exclusively at source, as the ficha that
// opens it says. The lines are edited on a copy; "&Ok" hands them back and
// "&Cancelar" leaves the ficha's lines as they were.
class TfmLucrosDependentes : public QDialog {
    Q_OBJECT

public:
    enum class Lista { Isentos, Exclusivos };

    static inline const QString kTituloIsentos =
        QStringLiteral("Rendimentos Isentos e Não-Tributáveis Recebidos por Dependentes");
    static inline const QString kInstrucaoIsentos =
        QStringLiteral("Informe o CPF do dependente e os rendimentos isentos e não-tributáveis recebidos.");
    static inline const QString kTituloExclusivos =
        QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva Recebidos por Dependentes");
    static inline const QString kInstrucaoExclusivos = QStringLiteral(
        "Informe o CPF do dependente e os rendimentos sujeitos à tributação exclusiva/definitiva recebidos.");

    TfmLucrosDependentes(Lista lista, const RendimentosDependentes& linhas, QWidget* pai = nullptr);
    ~TfmLucrosDependentes() override;

    const RendimentosDependentes& linhas() const { return linhas_; }

    // Shows the dialog over the lines; true when "&Ok" put the edited lines
    // in their place.
    static bool editar(QWidget* pai, Lista lista, RendimentosDependentes& linhas);

private:
    void adicionar();
    void excluir();
    void editarLinha();
    void mostrarLinhas(int atual);
    void habilitar();
    int linhaAtual() const;

    std::unique_ptr<Ui::TfmLucrosDependentes> ui_;
    RendimentosDependentes linhas_;
};
