#pragma once

#include "CadastroLista.h"
#include "IRepositorioPagamento.h"

// The register of the ficha "Pagamentos e Doações Efetuados".
class CadastroPagamentos : public CadastroLista<Pagamento, ColecaoPagamentos> {
public:
    explicit CadastroPagamentos(IRepositorioPagamento& repositorio) : CadastroLista(repositorio) {}

    // The sum of the amounts paid.
    double totalPago(const IdDeclaracao& id);

    // The deductible total of a group of codes: "01", "02", "05" ... "10"
    // each alone, and "03" (or "04") for the medical group 03 and 04
    // together. The sum of amount paid minus the non-deductible part over
    // the group's payments, 0 when that sum is negative.
    double totalDedutivel(const IdDeclaracao& id, const QString& grupo);
    // The group a code belongs to: "04" (medical expenses abroad) is in the
    // medical group "03", every other code is a group of its own.
    static QStringView grupo(QStringView codigo) { return codigo == u"04" ? QStringView(u"03") : codigo; }
    // Every group's deductible total from one pass over the payments, each
    // under its code as the payments write it ("03" for the medical group),
    // each sum taken in the order of the payments as totalDedutivel takes it.
    std::vector<std::pair<QString, double>> totaisDedutiveis(const IdDeclaracao& id);
};
