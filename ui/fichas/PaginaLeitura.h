#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QDate;
class QFormLayout;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;

// One page of an imported demonstrative's item: read-only fields, each with
// its caption (the field's name for a screen reader and for the tests),
// grouped in boxes, and grids of rows. Money through the program's money
// format, dates only when filled, CPF/CNPJ punctuated.
class PaginaLeitura : public QWidget {
    Q_OBJECT

public:
    explicit PaginaLeitura(QWidget* pai = nullptr);

    // Starts a titled box; the fields after it go into it.
    void grupo(const QString& titulo);
    // A line of text above the next fields ("Valores em Reais").
    void nota(const QString& texto);
    QLineEdit* texto(const QString& legenda, const QString& valor);
    QLineEdit* valor(const QString& legenda, double valor);
    QLineEdit* data(const QString& legenda, const QDate& data);
    // A short figure that is not money (a rate, a percentage), as given.
    QLineEdit* numero(const QString& legenda, const QString& texto);
    QLineEdit* documento(const QString& legenda, const QString& numero);
    // The imported answer, which a click cannot change.
    void simNao(const QString& legenda, bool resposta, const QString& sim = QStringLiteral("SIM"),
                const QString& nao = QStringLiteral("Não"));
    // A grid whose header row holds up to three lines of text.
    QTableWidget* grade(const QString& nome, const QStringList& titulos, const QList<QStringList>& linhas);
    // Ends the page: what is left of the height stays below the fields.
    void concluir();

    static QString dinheiro(double valor);
    static QString dataCurta(const QDate& data);

private:
    QFormLayout* formulario();
    QLineEdit* campo(const QString& legenda, const QString& texto, bool numero);

    QVBoxLayout* disposicao_ = nullptr;
    QFormLayout* formulario_ = nullptr;
    int campos_ = 0;
};
