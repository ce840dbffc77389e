#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFmNaoExisteKurier;
}

// The notice shown instead of the transmission dialog when the transmitter
// program Kurierpost is not installed: what to do, and the maker's site as a
// link the desktop's browser opens.
class TFmNaoExisteKurier : public QDialog {
    Q_OBJECT

public:
    explicit TFmNaoExisteKurier(QWidget* pai = nullptr);
    ~TFmNaoExisteKurier() override;

    static void executar(QWidget* pai);

private:
    void abrirSite(const QString& endereco);

    std::unique_ptr<Ui::TFmNaoExisteKurier> ui_;
};
