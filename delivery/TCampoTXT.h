#pragma once

#include "tables/Validador.h"

#include "core/TClasseStr.h"

#include <QDate>
#include <QString>

// One typed fixed-width field of a text-file record. The kind code is a letter
// and a width: "C60" text, "N13,2" zero-filled number with implied decimals,
// "I1" indicator, "D" date.
class TCampoTXT {
public:
    TCampoTXT(const QString& nome, const QString& tipo);
    TCampoTXT(const QString& nome, const QString& tipo, bool controle);

    const QString& getNome() const { return d_->nome; }
    int getTamanho() const { return d_->tamanho; }
    int getDecimais() const { return d_->decimais; }
    const QString& getTipo() const { return d_->tipo; }
    bool isControle() const { return d_->controle; }

    void setTexto(const QString& texto);
    // As the field's part of a line being read: no copy of the line's text
    // is made but the one kept.
    void setTexto(QStringView texto);
    const QString& getTexto() const { return valor_; }
    // Exactly getTamanho() characters, as the field appears in a line.
    QString getTextoFormatado() const;
    // The same, added at the end of a line being built.
    void anexarFormatado(QString& linha) const;
    // The same, written over exactly getTamanho() characters; false, with
    // what was written meaningless, when the field's line form is not
    // exactly that wide (an amount too large for it).
    bool escreverFormatado(QChar* destino) const;

    void setDecimal(double valor);
    double getDecimal() const;
    void setInteiro(int valor);
    int getInteiro() const;
    void setBooleano(bool valor);
    bool getBooleano() const;
    void setData(const QDate& data);
    QDate getData() const;
    void setSimNao(Flag valor);
    Flag getSimNao() const;

    bool estaPreenchido() const;

    // The date the program treats as "no date".
    static QDate dataVazia() { return Validador::dataVazia(); }

private:
    // What a field is, apart from its value. A delivery file holds hundreds
    // of thousands of fields made from a few hundred layout lines, so each
    // description is made once and shared: a field is a pointer and a value.
    struct Descricao {
        QString nome;
        QString tipo;
        int tamanho = 0;
        int decimais = 0;
        char16_t letra = u'C'; // tipo's letter, which every operation compares
        bool controle = false;
    };
    static const Descricao* descricao(const QString& nome, const QString& tipo, bool controle);

    // The text set, trimmed; inteiro is the whole text when it is a QString
    // that may be shared rather than copied.
    void atribuir(QStringView texto, const QString* inteiro);

    const Descricao* d_;
    QString valor_;
};
