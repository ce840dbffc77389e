#pragma once

#include "CadastroListaAR.h"
#include "IRepositorioIdentificacaoAR.h"

// The register of the ficha "Dados e Identificação do Imóvel Explorado", both sides.
class CadastroIdentificacaoAR : public CadastroListaAR<IdentificacaoAR, ColecaoIdentificacaoAR> {
public:
    explicit CadastroIdentificacaoAR(IRepositorioIdentificacaoAR& repositorio) : CadastroListaAR(repositorio) {}

    // The side's first property with the activity code; Evaxo "Não foi
    // informado imóvel com código " + code when there is none.
    IdentificacaoAR* buscarPorCodigo(const IdDeclaracao& id, int lado, const QString& codigo)
    {
        return recuperar(id, lado)->buscarPorCodigo(codigo);
    }

    // The screen's checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo) { IdentificacaoAR::validarCodigo(codigo); }
    static void validarCondicaoExploracao(const QString& condicao)
    {
        IdentificacaoAR::validarCondicaoExploracao(condicao);
    }
    static void validarNomeImovel(const QString& codigo, const QString& nome)
    {
        IdentificacaoAR::validarNomeImovel(codigo, nome);
    }
    static bool numeroWJBValido(const QString& numero) { return IdentificacaoAR::numeroWJBValido(numero); }
};
