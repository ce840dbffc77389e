#pragma once

#include "TRegistroTXT.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <functional>

class Declaracao;
class IFachadaVAXO;

// The records of the declaration files built from a declaration, and the
// declaration filled back from them. Writing: one batch per record type, each
// record with the declarant's CPF, in the order the document takes them.
// Reading: each step asks the facade for a ficha, fills it from the records
// and saves it through the facade.
class FabricaDeclaracaoCentralTXT {
public:
    // The records of one type of the file being read, in file order, already
    // parsed (and, for family 1, with their controls checked).
    using FonteRegistros = std::function<ListaRegistrosTXT(const QString& tipo)>;

    // Writing (family 1).
    static ListaRegistrosTXT criarHeader(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro16(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro17(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro18(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro19(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro20(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros21(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros22(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro23(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro24(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros25(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros26(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros27(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros28(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro29(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistro30(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros31(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros32(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros33(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistros34(IFachadaVAXO& fachada, Declaracao& declaracao);
    // The demonstratives' records (variable income, rural activity): empty
    // until their data exist in the declaration.
    static ListaRegistrosTXT criarRegistros40(IFachadaVAXO& fachada, Declaracao& declaracao);
    static ListaRegistrosTXT criarRegistrosAtividadeRural(IFachadaVAXO& fachada, Declaracao& declaracao);
    // "HR", "DR" and "R9", in that order.
    static ListaRegistrosTXT criarRecibo(IFachadaVAXO& fachada, Declaracao& declaracao);

    // Reading: every ficha of a family-1 file into the declaration of that
    // identity (the computed totals are not read back).
    static void recuperarDeclaracao(IFachadaVAXO& fachada, const IdDeclaracao& id, const FonteRegistros& fonte);
    // Last year's data (family 5) into the declaration of that identity.
    static void importarAnterior(IFachadaVAXO& fachada, const IdDeclaracao& id, const FonteRegistros& fonte);
};
