/*
 * Writes a backup copy through GeradorTXT, asking first only when a copy already sits at the
 * target file. gravar rebuilds the same question so that its stored answer decides whether the
 * generator may overwrite.
 */
#include "CasoCopiaSeguranca.h"

#include "delivery/GeradorTXT.h"

#include <QFileInfo>

namespace {

Pergunta perguntaSubstituir(const IdDeclaracao& id, const QString& pasta)
{
    return {ChavePergunta::kSubstituirCopia, GeradorTXT::perguntaSubstituirCopia(id, pasta), QString(),
            Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao, false};
}

} // namespace

CasoCopiaSeguranca::CasoCopiaSeguranca(IFachadaVAXO& fachada) : fachada_(fachada) {}

QString CasoCopiaSeguranca::arquivo(const IdDeclaracao& id, const QString& pasta)
{
    return GeradorTXT::nomeArquivo(id, true, pasta);
}

std::optional<Pergunta> CasoCopiaSeguranca::proximaPergunta(const IdDeclaracao& id, const QString& pasta,
                                                            const Respostas& respostas) const
{
    // No question once the replace question has an answer, or when no file is there yet.
    if (respostas.respondida(ChavePergunta::kSubstituirCopia) || !QFileInfo::exists(arquivo(id, pasta)))
        return std::nullopt;
    return perguntaSubstituir(id, pasta);
}

CasoCopiaSeguranca::Resultado CasoCopiaSeguranca::gravar(const IdDeclaracao& id, const QString& pasta,
                                                         const Respostas& respostas)
{
    const bool substituir = respostas.sim(perguntaSubstituir(id, pasta));
    // The generator's callback ignores the path it receives and gives every overwrite prompt the
    // one stored answer.
    GeradorTXT gerador(fachada_, [substituir](const QString&) { return substituir; });
    if (gerador.gerarCopia(id, pasta))
        return {true, QString()};
    return {false, gerador.montarNomeArquivo(true, pasta)};
}
