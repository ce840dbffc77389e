/*
 * Maps section names to SrVisible flags through two static tables of name and pointer-to-member
 * pairs, one per model, each listed in the report's order. The same name can lead to different
 * flags per model: "resumo" sets resumo in the complete model and resumoSimples in the simplified
 * one. Shared sections such as "bens" lead to the same flag in both. nenhum, algum, nomes and
 * marcar all walk these tables instead of naming fields.
 */
#include "SrVisible.h"

#include <utility>
#include <vector>

namespace {

struct Secao {
    const char* nome;
    // Pointer to a bool member, applied with .* or ->* to any SrVisible.
    bool SrVisible::*flag;
};

const std::vector<Secao>& secoesCompleta()
{
    static const std::vector<Secao> secoes = {
        {"identificacao", &SrVisible::identificacao},
        {"outras-informacoes", &SrVisible::outrasInformacoes},
        {"rendimentos-pj-titular", &SrVisible::rendPJTitular},
        {"rendimentos-pj-dependentes", &SrVisible::rendPJDependentes},
        {"rendimentos-pf-exterior", &SrVisible::rendPFExterior},
        {"isentos", &SrVisible::isentos},
        {"exclusivos", &SrVisible::exclusivos},
        {"imposto-pago", &SrVisible::impostoPago},
        {"dependentes", &SrVisible::dependentes},
        {"pagamentos", &SrVisible::pagamentos},
        {"bens", &SrVisible::bens},
        {"dividas", &SrVisible::dividas},
        {"conjuge", &SrVisible::conjuge},
        {"espolio", &SrVisible::inventariante},
        {"resumo", &SrVisible::resumo},
    };
    return secoes;
}

const std::vector<Secao>& secoesSimplificada()
{
    static const std::vector<Secao> secoes = {
        {"identificacao", &SrVisible::identificacao},
        {"outras-informacoes", &SrVisible::outrasInformacoes},
        {"rendimentos-pj-titular", &SrVisible::rendPJTitularSimples},
        {"rendimentos-pj-dependentes", &SrVisible::rendPJDependentesSimples},
        {"demais-rendimentos", &SrVisible::demaisRendimentos},
        {"bens", &SrVisible::bens},
        {"dividas", &SrVisible::dividas},
        {"conjuge", &SrVisible::conjuge},
        {"espolio", &SrVisible::inventariante},
        {"transportes", &SrVisible::transportes},
        {"resumo", &SrVisible::resumoSimples},
    };
    return secoes;
}

const std::vector<Secao>& secoes(bool completa)
{
    return completa ? secoesCompleta() : secoesSimplificada();
}

} // namespace

SrVisible SrVisible::nenhum()
{
    SrVisible s;
    // Both tables are walked because together they name every flag of the struct; a shared flag is
    // simply cleared twice.
    for (const auto* lista : {&secoesCompleta(), &secoesSimplificada()})
        for (const Secao& secao : *lista)
            s.*secao.flag = false;
    return s;
}

bool SrVisible::algum(bool completa) const
{
    for (const Secao& secao : secoes(completa))
        if (this->*secao.flag)
            return true;
    return false;
}

QStringList SrVisible::nomes(bool completa)
{
    QStringList nomes;
    for (const Secao& secao : secoes(completa))
        nomes << QString::fromLatin1(secao.nome);
    return nomes;
}

bool SrVisible::marcar(const QString& nome, bool completa)
{
    for (const Secao& secao : secoes(completa))
        if (nome == QLatin1String(secao.nome)) {
            // Only sets a flag and never clears one, so repeated calls accumulate. The name must
            // match exactly, case included.
            this->*secao.flag = true;
            return true;
        }
    return false;
}
