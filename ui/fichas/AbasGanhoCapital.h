#pragma once

class BemGanhoCapital;
class BemImovelGanhoCapital;
class PaginaLeitura;
class QString;

// The pages the three kinds of capital-gains item share: the buyer and the
// sale, the assessment, and the tax computation with the months of an
// instalment sale. Each shows what the capital-gains program exported.
class AbasGanhoCapital {
public:
    static void adquirente(PaginaLeitura& pagina, const BemGanhoCapital& bem);
    // Operation description, dates, sale value and the instalment answer;
    // the shareholdings have no acquisition date nor operation description.
    static void operacao(PaginaLeitura& pagina, const BemGanhoCapital& bem, const QString& descricaoOperacao,
                         bool comAquisicao);
    // Sale value, cost and Result 1; an exchange of a property adds the
    // cost of the compensation.
    static void apuracao(PaginaLeitura& pagina, const BemGanhoCapital& bem, const BemImovelGanhoCapital* imovel);
    static void calculo(PaginaLeitura& pagina, const BemGanhoCapital& bem);
};
