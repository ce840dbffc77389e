#pragma once

class ApuracaoVCEstrangeira;
class ApuracaoVCReal;
class IdentificacaoVC;
class PaginaLeitura;

// The pages the foreign-currency items share: the operation's
// identification, the assessment in reais with its instalment grid and
// adjustment, and the assessment in foreign currency with its own grid.
// Every value as the foreign-currency program exported it.
class AbasVariacaoCambial {
public:
    // Buyer, asset and the operation's description and dates; the values of
    // the operation follow in the same box.
    static void identificacao(PaginaLeitura& pagina, const IdentificacaoVC& identificacao);
    static void apuracaoReal(PaginaLeitura& pagina, const ApuracaoVCReal& apuracao, bool prestacao);
    static void ajuste(PaginaLeitura& pagina, const ApuracaoVCReal& apuracao);
    static void apuracaoEstrangeira(PaginaLeitura& pagina, const ApuracaoVCEstrangeira& apuracao, bool prestacao);
};
