#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrAvisoAberturaAR;
}

// The notice of the rural-activity demonstrative, shown as its
// identification ficha comes up: who must fill the demonstrative in, and
// where the other side's properties go.
class TfrAvisoAberturaAR : public QDialog {
    Q_OBJECT

public:
    static inline const QString kTitulo = QStringLiteral("DEMONSTRATIVO DA ATIVIDADE RURAL");

    TfrAvisoAberturaAR(int lado, QWidget* pai = nullptr);
    ~TfrAvisoAberturaAR() override;

    // The text for the side (LadoAR), line breaks as "\r".
    static QString texto(int lado);
    static void mostrar(int lado, QWidget* pai);

private:
    std::unique_ptr<Ui::TfrAvisoAberturaAR> ui_;
};
