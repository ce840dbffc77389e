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

    const QString& getNome() const { return nome_; }
    int getTamanho() const { return tamanho_; }
    int getDecimais() const { return decimais_; }
    const QString& getTipo() const { return tipo_; }
    bool isControle() const { return controle_; }

    void setTexto(const QString& texto);
    // As the field's part of a line being read: no copy of the line's text
    // is made but the one kept.
    void setTexto(QStringView texto);
    const QString& getTexto() const { return valor_; }
    // Exactly getTamanho() characters, as the field appears in a line.
    QString getTextoFormatado() const;
    // The same, added at the end of a line being built.
    void anexarFormatado(QString& linha) const;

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
    // The text set, trimmed; inteiro is the whole text when it is a QString
    // that may be shared rather than copied.
    void atribuir(QStringView texto, const QString* inteiro);

    QString nome_;
    int tamanho_ = 0;
    int decimais_ = 0;
    QString tipo_;
    char16_t letra_ = u'C'; // tipo_'s letter, which every operation compares
    QString valor_;
    bool controle_ = false;
};
