#pragma once

#include <QColor>
#include <QWidget>

// A seven-segment display: a row of digit cells whose segments are drawn lit
// in the on colour and unlit in the off colour. The text is shown against the
// right edge; a point or comma lights the dot of the cell before it instead
// of taking a cell, and the few letters the calculator writes ("Erro",
// "Overflow", "Underflow") are drawn as segments can draw them.
class TLCD : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString texto READ texto WRITE setTexto)
    Q_PROPERTY(QColor corAcesa READ corAcesa WRITE setCorAcesa)
    Q_PROPERTY(QColor corApagada READ corApagada WRITE setCorApagada)
    Q_PROPERTY(int digitos READ digitos WRITE setDigitos)
    Q_PROPERTY(int espacamento READ espacamento WRITE setEspacamento)

public:
    explicit TLCD(QWidget* pai = nullptr);

    const QString& texto() const { return texto_; }
    void setTexto(const QString& texto);
    QColor corAcesa() const { return corAcesa_; }
    void setCorAcesa(const QColor& cor);
    QColor corApagada() const { return corApagada_; }
    void setCorApagada(const QColor& cor);
    int digitos() const { return digitos_; }
    void setDigitos(int digitos);
    int espacamento() const { return espacamento_; }
    void setEspacamento(int espacamento);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A mouse press on the display: the calculator drags its value from here.
    void pressionado();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QString texto_;
    QColor corAcesa_{0x9c, 0xff, 0x57};
    QColor corApagada_{0x23, 0x33, 0x23};
    int digitos_ = 13;
    int espacamento_ = 4;
};
