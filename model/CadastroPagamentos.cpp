#include "CadastroPagamentos.h"

#include <algorithm>

double CadastroPagamentos::totalPago(const IdDeclaracao& id)
{
    return somar(id, [](const Pagamento& pagamento) { return pagamento.getValorPago(); });
}

double CadastroPagamentos::totalDedutivel(const IdDeclaracao& id, const QString& grupo)
{
    // Medical expenses in Brazil and abroad are one deduction: they are added
    // up before a negative sum is dropped.
    // The summary asks for each group many times over every payment: the
    // codes are compared as views, without copies.
    const QStringView pedido = CadastroPagamentos::grupo(grupo);
    const double soma = somar(id, [pedido](const Pagamento& pagamento) {
        return CadastroPagamentos::grupo(QStringView(pagamento.getCodigo()).trimmed()) == pedido
            ? pagamento.getValorPago() - pagamento.getValorDedutivel()
            : 0.0;
    });
    return std::max(soma, 0.0);
}

std::vector<std::pair<QString, double>> CadastroPagamentos::totaisDedutiveis(const IdDeclaracao& id)
{
    std::vector<std::pair<QString, double>> totais;
    const auto colecao = repositorio().recuperar(id, kOrdemAtual);
    for (const Pagamento* pagamento : colecao->itens()) {
        const QStringView codigo = grupo(QStringView(pagamento->getCodigo()).trimmed());
        // A handful of groups: looked up in a row.
        auto total = std::find_if(totais.begin(), totais.end(), [codigo](const auto& t) { return t.first == codigo; });
        if (total == totais.end())
            total = totais.insert(totais.end(), {codigo.toString(), 0.0});
        total->second += pagamento->getValorPago() - pagamento->getValorDedutivel();
    }
    for (auto& total : totais)
        total.second = std::max(total.second, 0.0);
    return totais;
}
