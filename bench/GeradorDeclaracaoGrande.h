#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

class IFachadaVAXO;

// Large, realistic declarations for the benchmarks: every ficha and every
// demonstrative of the model filled, each list with the number of items
// asked for. A list with a natural size (the twelve months, the five kinds of
// livestock) is filled whole; the capital-gains and foreign-currency items
// carry a two-digit item number in the delivery file, so those lists stop at
// 99. Every document, code and amount passes the pending-item checks, so the
// delivery file can be written as the program writes it.
class GeradorDeclaracaoGrande {
public:
    static constexpr int kMaximoItensDemonstrativo = 99;

    // Creates the declaration of that CPF in the facade's data folder and
    // fills it; the declaration is left closed.
    static IdDeclaracaoPtr gerar(IFachadaVAXO& fachada, const QString& cpf, bool completa, int itens);

    // The n-th valid CPF of a sequence that never repeats within a
    // declaration (n from 0).
    static QString cpfValido(int n);

private:
    static void preencherIdentificacao(IFachadaVAXO& f, const IdDeclaracao& id);
    static void preencherDependentes(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
    static void preencherRendPJ(IFachadaVAXO& f, const IdDeclaracao& id, int itens, bool dependentes);
    static void preencherRendimentosPFExterior(IFachadaVAXO& f, const IdDeclaracao& id);
    static void preencherIsentosExclusivos(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
    static void preencherRendImpostoPago(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
    static void preencherPagamentos(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
    static void preencherPatrimonio(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
    static void preencherRendaVariavel(IFachadaVAXO& f, const IdDeclaracao& id);
    static void preencherAtividadeRural(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
    static void preencherGanhosCapital(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
    static void preencherVariacaoCambial(IFachadaVAXO& f, const IdDeclaracao& id, int itens);
};
