#pragma once

class CadastroAtividadeRural;
class CadastroBens;
class CadastroConjuges;
class CadastroContribuintes;
class CadastroDependentes;
class CadastroDividas;
class CadastroGanhosCapital;
class CadastroInventariantes;
class CadastroPagamentos;
class CadastroRendImpostoPago;
class CadastroRendIsentosNaoTributaveis;
class CadastroRendPJ;
class CadastroRendaVariavel;
class CadastroRendTribExclusiva;
class CadastroRendimentosPFExterior;
class CadastroVariacaoCambial;
class ITotaisDemonstrativos;

// The registers through which a declaration reaches its fichas. The factory
// builds them once and hands them to the store, which gives them to every
// declaration object it builds; nobody here owns them. The special
// demonstratives' amounts reach the calculation through `demonstrativos`.
struct CadastrosDeclaracao {
    CadastroContribuintes* contribuintes = nullptr;
    CadastroConjuges* conjuges = nullptr;
    CadastroInventariantes* inventariantes = nullptr;
    CadastroBens* bens = nullptr;
    CadastroDividas* dividas = nullptr;
    CadastroRendPJ* rendPJ = nullptr;
    CadastroRendaVariavel* rendaVariavel = nullptr;
    // Read-only demonstratives, filled by their imports and by a restore.
    CadastroGanhosCapital* ganhosCapital = nullptr;
    CadastroVariacaoCambial* variacaoCambial = nullptr;
    CadastroAtividadeRural* atividadeRural = nullptr;
    ITotaisDemonstrativos* demonstrativos = nullptr;
    // Full model only.
    CadastroDependentes* dependentes = nullptr;
    CadastroRendimentosPFExterior* rendimentosPFExterior = nullptr;
    CadastroPagamentos* pagamentos = nullptr;
    CadastroRendIsentosNaoTributaveis* rendIsentos = nullptr;
    CadastroRendTribExclusiva* rendTribExclusiva = nullptr;
    // Simplified model only.
    CadastroRendImpostoPago* rendImpostoPago = nullptr;
};
