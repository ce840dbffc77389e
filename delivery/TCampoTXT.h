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
    const QString& getTexto() const { return valor_; }
    // Exactly getTamanho() characters, as the field appears in a line.
    QString getTextoFormatado() const;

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
    QString nome_;
    int tamanho_ = 0;
    int decimais_ = 0;
    QString tipo_;
    QString valor_;
    bool controle_ = false;
};
