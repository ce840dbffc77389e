#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Writes a JSON document as UTF-8 text, keys in the order they are given,
// two blanks of indentation a level, so that two documents of the same
// declaration compare line by line. Amounts are written from the value cut
// to the decimals of its field (12.30, never 12.299999999999999).
class EscritorJSON {
public:
    void abrirObjeto();
    void fecharObjeto();
    void abrirLista();
    void fecharLista();
    // The key of the next value, inside an object.
    void chave(const QString& nome);

    void texto(const QString& valor);
    // Cut toward zero to the decimals given (2 or 4) after rounding two
    // places further, as the amounts of the declaration are cut to cents.
    void numero(double valor, int casas);
    void inteiro(qint64 valor);
    void booleano(bool valor);
    void nulo();

    // The document, ending in a line break.
    QByteArray resultado() const;

    // The text of an amount as numero writes it.
    static QByteArray textoNumero(double valor, int casas);

private:
    void antesDoValor();
    void quebrarLinha();
    // Quoted and escaped; non-ASCII characters go as they are, in UTF-8.
    void escreverTexto(const QString& valor);

    struct Nivel {
        bool objeto;
        int itens = 0;
    };
    QByteArray texto_;
    std::vector<Nivel> niveis_;
    bool depoisDaChave_ = false;
};
