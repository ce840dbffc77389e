/*
 * Works on whole lists of dependants' lines: a sum of their amounts, and a CPF check that turns
 * each validator exception into a list entry.
 */
#include "RendimentoDependente.h"

#include "core/EInvalido.h"
#include "tables/Validador.h"

double RendimentoDependente::total(const RendimentosDependentes& linhas)
{
    double soma = 0;
    for (const RendimentoDependente& linha : linhas)
        soma += linha.getRendimento();
    return soma;
}

QString RendimentoDependente::mensagemDoDependente(const QString& mensagem)
{
    const QString cpf = QStringLiteral("CPF");
    // For the message "CPF inválido", the insertion lands after the three letters, giving "CPF do
    // dependente inválido"; a message without "CPF" comes back unchanged.
    const qsizetype posicao = mensagem.indexOf(cpf);
    if (posicao < 0)
        return mensagem;
    QString resultado = mensagem;
    resultado.insert(posicao + cpf.size(), QStringLiteral(" do dependente"));
    return resultado;
}

void RendimentoDependente::verificarPendencias(const RendimentosDependentes& linhas, ListaPendencias& lista,
                                               const QString& campo, const QString& ficha,
                                               const QString& complemento)
{
    // The counter advances for every line, passing or failing, so an entry's number is its line's
    // index.
    int numero = 0;
    for (const RendimentoDependente& linha : linhas) {
        try {
            Validador::validarCPF(linha.getCPF());
        } catch (const EInvalido& e) {
            lista.emplace_back(true, numero, mensagemDoDependente(e.mensagem()) + complemento, campo, ficha);
        }
        ++numero;
    }
}
