#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrAvisoRendaVariavel;
}

// The notice shown as the variable-income demonstrative is entered: which
// operations it covers and what the program computes from them.
class TfrAvisoRendaVariavel : public QDialog {
    Q_OBJECT

public:
    explicit TfrAvisoRendaVariavel(QWidget* pai = nullptr);
    ~TfrAvisoRendaVariavel() override;

    static void mostrar(QWidget* pai);

private:
    std::unique_ptr<Ui::TfrAvisoRendaVariavel> ui_;
};
