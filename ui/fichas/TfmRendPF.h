#pragma once

#include "TFrameGenerico.h"

#include <memory>

class ColecaoRendimentosPF;
class QTableWidgetItem;
class RendimentoPFExterior;

namespace Ui {
class TfmRendPF;
}

// "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior": the
// twelve months in a grid, one column per amount, and the totals' row. A cell
// is typed in the program's money field or takes a value dropped from the
// calculator; each change is written into the month at once. Deleting a row
// zeroes its seven amounts after a question.
class TfmRendPF : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluirLinha = QStringLiteral("Confirma a exclusão da linha?");
    static constexpr int kColunas = 8;
    static constexpr int kLinhaTotal = 12;

    explicit TfmRendPF(QWidget* pai = nullptr);
    ~TfmRendPF() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void salvar() override;
    void excluirItem() override;
    void focarPendencia(const QString& campo) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    static double valorDe(const RendimentoPFExterior& mes, int coluna);
    static void gravarValor(RendimentoPFExterior& mes, int coluna, double valor);
    void mostrarCelula(int linha, int coluna, double valor);
    void mostrarMeses();
    void mostrarTotais();
    void aoAlterarCelula(QTableWidgetItem* item);
    RendimentoPFExterior* mes(int linha) const;
    bool celulaEditavel(int linha, int coluna) const;

    std::unique_ptr<Ui::TfmRendPF> ui_;
    std::shared_ptr<ColecaoRendimentosPF> colecao_;
    bool carregando_ = false;
    int linhaPendencia_ = 0;
};
