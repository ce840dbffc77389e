#pragma once

#include "model/BemAR.h"
#include "model/BemImovelGanhoCapital.h"
#include "model/BemMovelGanhoCapital.h"
#include "model/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/Bem.h"
#include "model/Contribuinte.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/DividaAR.h"
#include "model/Especie.h"
#include "model/IdDeclaracao.h"
#include "model/IdentificacaoAR.h"
#include "model/InformacoesBancarias.h"
#include "model/Inventariante.h"
#include "model/Pagamento.h"
#include "model/RebanhoAR.h"
#include "model/ReceitaDespesaAR.h"
#include "model/ReceitaDespesaExteriorAR.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "model/RendaVariavel.h"
#include "model/RendimentoPFExterior.h"
#include "model/ResultadoAR.h"
#include "model/TransportesGanhoCapital.h"
#include "model/TransportesVariacaoCambial.h"
#include "model/VariacaoCambialMEstrangeira.h"
#include "model/VariacaoCambialMista.h"
#include "model/VariacaoCambialReais.h"

#include <vector>

class IFachadaVAXO;

// Everything one declaration keeps, as plain values: its identity, general
// data, every ficha of its model and the four demonstratives, lists in their
// order of inclusion. A whole declaration taken out of the register through
// the facade, or about to be put into one, with nothing of the store in it.
class ConteudoDeclaracao {
public:
    // The data of no ficha: the questions of "Outras Informações
    // Obrigatórias", the quotas, the bank account, and the four values of
    // the full model.
    struct DadosGerais {
        Flag declaracaoConjunta = kFlagNaoRespondido;
        Flag mudancaEndereco = kFlagNaoRespondido;
        int numeroQuotas = 1;
        QString numeroReciboDeclaracaoAnterior;
        InformacoesBancarias informacoesBancarias;
        int qtdeDependentesInstrucao = 0;
        int qtdeAlimentandosInstrucao = 0;
        double impostoPagoExterior = 0.0;
        double impostoComplementar = 0.0;
        // The identity's model, which decides whether the four values of
        // the full model belong here; not a value of its own.
        bool completa = false;
    };

    struct RendimentosPJ {
        std::vector<RendPJ> titular;
        std::vector<RendPJ> dependentes;
    };

    // One side of the rural activity, Brazil or abroad; the items carry the
    // side's name.
    struct LadoRural {
        explicit LadoRural(int lado);
        int lado;
        std::vector<IdentificacaoAR> imoveis;
        std::vector<RebanhoAR> rebanhos;
        std::vector<BemAR> bens;
        std::vector<DividaAR> dividas;
        // Brazil: the twelve months; abroad: one line per country.
        std::vector<ReceitaDespesaAR> meses;
        std::vector<ReceitaDespesaExteriorAR> paises;
        ResultadoAR resultado;
    };

    struct DemonstrativoGanhosCapital {
        TransportesGanhoCapital transportes;
        std::vector<BemImovelGanhoCapital> imoveis;
        std::vector<BemMovelGanhoCapital> moveis;
        std::vector<BemParticipacaoSocietariaGanhoCapital> participacoes;
    };

    struct DemonstrativoVariacaoCambial {
        TransportesVariacaoCambial transportes;
        std::vector<VariacaoCambialReais> reais;
        std::vector<VariacaoCambialMEstrangeira> estrangeiras;
        std::vector<VariacaoCambialMista> mistas;
        std::vector<Especie> especies;
    };

    // As a new declaration holds it: twelve empty months wherever there are
    // months, five herds a side, nothing else.
    ConteudoDeclaracao();

    // The declaration of that identity, read through the facade.
    static ConteudoDeclaracao recuperar(IFachadaVAXO& fachada, const IdDeclaracao& id);
    // Puts everything into the facade's register as a declaration of this
    // identity, ficha by ficha; meant for a register that does not hold one.
    void gravar(IFachadaVAXO& fachada) const;

    IdDeclaracao id;
    DadosGerais dados;
    Contribuinte contribuinte;
    RendimentosPJ rendimentosPJ;
    std::vector<RendimentoPFExterior> rendimentosPF;
    RendIsentosNaoTributaveis isentos;
    RendTribExclusiva exclusivos;
    std::vector<Dependente> dependentes;
    std::vector<Pagamento> pagamentos;
    std::vector<Bem> bens;
    std::vector<Divida> dividas;
    Inventariante inventariante;
    std::vector<RendaVariavel> rendaVariavel;
    RendImpostoPago impostoPago;
    LadoRural ruralBrasil;
    LadoRural ruralExterior;
    DemonstrativoGanhosCapital ganhosCapital;
    DemonstrativoVariacaoCambial variacaoCambial;
};
