#include "ResultadoModelos.h"

#include "Conversao.h"
#include "IFachadaVAXO.h"

#include "model/DeclaracaoCompleta.h"

namespace {

ResultadoModelos::Resultado doSaldo(double saldo)
{
    ResultadoModelos::Resultado r;
    if (saldo > 0)
        r.pagar = saldo;
    else if (saldo < 0)
        r.restituir = -saldo;
    return r;
}

} // namespace

ResultadoModelos::ResultadoModelos(IFachadaVAXO& fachada, const IdDeclaracao& id) : completa_(id.isCompleta())
{
    Declaracao& declaracao = fachada.recuperarDeclaracao(id);
    if (completa_) {
        // The totals the comparison asks for again and again are worked out
        // once.
        const Declaracao::Fixacao fixacao(declaracao);
        const auto comparacao = Conversao(fachada, fachada.atividadeRuralConversao()).compararModelos(&id);
        if (comparacao) {
            resultadoCompleta_ = {comparacao->pagarCompleta, comparacao->restituirCompleta};
            resultadoSimplificada_ = {comparacao->pagarSimplificada, comparacao->restituirSimplificada};
        }
        return;
    }
    {
        const Declaracao::Fixacao fixacao(declaracao);
        resultadoSimplificada_ = doSaldo(declaracao.getSaldoImposto());
    }
    // The same registers read under the full model's rules; the registers
    // know the declaration by its number, so nothing of the open one moves.
    auto comoCompleta = std::make_shared<IdDeclaracao>(id);
    comoCompleta->setCompleta(true);
    DeclaracaoCompleta outra(comoCompleta);
    outra.setCadastros(declaracao.getCadastros());
    const Declaracao::Fixacao fixacao(outra);
    resultadoCompleta_ = doSaldo(outra.getSaldoImposto());
}

ResultadoModelos::Melhor ResultadoModelos::melhor() const
{
    const double c = resultadoCompleta_.saldo();
    const double s = resultadoSimplificada_.saldo();
    if (c < s)
        return Melhor::kCompleta;
    if (s < c)
        return Melhor::kSimplificada;
    return Melhor::kNenhum;
}
