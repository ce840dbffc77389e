#pragma once

#include <QLineEdit>

class QMimeData;

// The money field of every ficha. Shown with the thousands point and two
// decimals after the comma ("1.234,56"); while the user types it holds the
// amount without thousands points, at most 14 characters and two decimals.
// The minus key is refused, so no negative amount can be typed; a value
// dropped from the calculator is taken, cut to cents, unless it is negative,
// no number or too long for the field.
//
// A field that takes losses as well (aceitaNegativo) lets the minus key
// through, once, in front of the amount.
//
// The computed variant (calculado) is read-only and shows what the program
// computed elsewhere, negatives with their sign.
class CampoValor : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double valor READ valor WRITE setValor NOTIFY valorAlterado USER true)
    Q_PROPERTY(bool calculado READ calculado WRITE setCalculado)

public:
    static constexpr int kTamanhoMaximo = 14;
    // The calculator's value as it is dragged: the display's text in this
    // format, and as plain text for other programs.
    static inline const QString kFormatoArrastar = QStringLiteral("application/x-vaxo2003-valor");

    explicit CampoValor(QWidget* pai = nullptr);

    double valor() const { return valor_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Shows the amount; announces nothing (the program, not the user, set it).
    void setValor(double valor);
    bool calculado() const { return calculado_; }
    void setCalculado(bool calculado);
    bool aceitaNegativo() const { return aceitaNegativo_; }
    void setAceitaNegativo(bool aceita) { aceitaNegativo_ = aceita; }

    // The amount a drop would give, when the field takes it.
    bool aceitaArrastado(const QMimeData* dados, double* valor = nullptr) const;
    // The amount dragged data carries, read as a money field takes it (the
    // grids of money cells read drops with it): false for a negative, no
    // number or one too long to type.
    static bool lerArrastado(const QMimeData* dados, double* valor = nullptr);

signals:
    // Every change the user makes: each key typed, a drop.
    void valorAlterado(double valor);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void aoEditar(const QString& texto);
    void mostrar();
    bool editando() const;

    double valor_ = 0;
    bool calculado_ = false;
    bool aceitaNegativo_ = false;
};
