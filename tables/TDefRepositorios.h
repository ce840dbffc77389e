#pragma once

#include <QList>
#include <QString>

// The catalogue of the reference tables: for each table number, the base name
// of its file in the tables folder followed by the widths of its columns, in
// order, separated by commas ("UFs,2,20"). The first column is always the code.
class TDefRepositorios {
public:
    enum Tabela : int {
        UFs = 3,
        NaturezaOcupacao = 4,
        Representacoes = 5,
        OcupPrincipal1 = 6,
        OcupPrincipal2 = 7,
        Dependencias = 9,
        TipoBens = 16,
        TipoDivida = 17,
        TipoPagamentos = 32,
        TipoAtividadesRurais = 35,
        CondicoesExploracao = 36,
        Bancos = 37,
        TipoBensAR = 43,
        Paises = 44,
    };

    // The table numbers of the catalogue, in ascending order.
    static QList<int> getNumeros();
    // The definition of a table; the empty text for a number not catalogued.
    static QString getDefinicao(int numero);
};
