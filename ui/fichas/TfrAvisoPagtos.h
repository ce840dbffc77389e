#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrAvisoPagtos;
}

// The notice shown before the payments ficha each time it is shown: what
// the ficha lists (payments to individuals, deductible or not, and
// deductible payments to companies).
class TfrAvisoPagtos : public QDialog {
    Q_OBJECT

public:
    explicit TfrAvisoPagtos(QWidget* pai = nullptr);
    ~TfrAvisoPagtos() override;

    static void mostrar(QWidget* pai);

private:
    std::unique_ptr<Ui::TfrAvisoPagtos> ui_;
};
