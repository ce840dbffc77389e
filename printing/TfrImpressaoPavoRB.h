#pragma once

#include <QString>

class IFachadaVAXO;
class IdDeclaracao;
class SaidaImpressao;

// The plain slip: one page with two identical copies of the slip of one
// quota, any quota.
class TfrImpressaoPavoRB {
public:
    TfrImpressaoPavoRB(IFachadaVAXO& fachada, SaidaImpressao& saida) : fachada_(fachada), saida_(saida) {}

    // The slip of `quota` (1 to 6) for the declaration of that identity;
    // quotaUnica reads "Quota única do VAXO2003" on it. The caller has
    // chosen the quota among those QuotasPavo allows.
    void imprimir(int quota, bool quotaUnica, const IdDeclaracao& id);

    // "123.456.789-09-Pavo-2ª quota-VAXO2003".
    static QString nomeDocumento(const IdDeclaracao& id, int quota);
    // "Quota única do VAXO2003" or "3ª quota do VAXO2003".
    static QString linhaQuota(int quota, bool quotaUnica);

private:
    IFachadaVAXO& fachada_;
    SaidaImpressao& saida_;
};
