/*
 * Restores a backup or delivery file into the register as a two-step dialog. proximaPergunta
 * decides whether the replace question is needed, and restaurar reads the answer from the same
 * Respostas and imports the file. Both steps read the file's header again through ImportadorTXT.
 */
#include "CasoRestaurarCopia.h"

#include "ExcecoesCasos.h"

#include "delivery/ImportadorTXT.h"
#include "services/IFachadaVAXO.h"

#include <QFileInfo>

namespace {

void verificarArquivo(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        throw EArquivoNaoEncontrado(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
}

Pergunta perguntaSubstituir(const IdDeclaracao& id)
{
    return {ChavePergunta::kSubstituirDeclaracao,
            FmtMsgErr(CasoRestaurarCopia::kPerguntaSubstituir, {id.getCPFFormatado()}), QString(),
            Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao, false};
}

} // namespace

CasoRestaurarCopia::CasoRestaurarCopia(IFachadaVAXO& fachada, QString dirTabelas)
    : fachada_(fachada)
    , dirTabelas_(std::move(dirTabelas))
{
}

IdDeclaracaoPtr CasoRestaurarCopia::identificar(const QString& arquivo)
{
    verificarArquivo(arquivo);
    return ImportadorTXT(fachada_, dirTabelas_).identificarArquivo(arquivo);
}

std::optional<Pergunta> CasoRestaurarCopia::proximaPergunta(const QString& arquivo, const Respostas& respostas)
{
    // Once the question has an answer there is nothing more to ask, so the dialog moves on to
    // restaurar.
    if (respostas.respondida(ChavePergunta::kSubstituirDeclaracao))
        return std::nullopt;
    const IdDeclaracaoPtr id = identificar(arquivo);
    // The declaration id is used when the header has one; otherwise the CPF is used.
    const QString identificador = id->getIdDeclaracao().isEmpty() ? id->getCPF() : id->getIdDeclaracao();
    // The question is asked only for an identifier accepted by identificadorSeguro that already
    // matches a declaration in the register.
    if (!IdDeclaracao::identificadorSeguro(identificador) || !fachada_.obterIdDeclaracao(identificador))
        return std::nullopt;
    return perguntaSubstituir(*id);
}

CasoRestaurarCopia::Resultado CasoRestaurarCopia::restaurar(const QString& arquivo, const Respostas& respostas)
{
    verificarArquivo(arquivo);
    ImportadorTXT importador(fachada_, dirTabelas_);
    const IdDeclaracaoPtr lida = importador.identificarArquivo(arquivo);
    // The question is rebuilt the same way proximaPergunta built it, so that the stored answer can
    // be looked up. If it was never asked, the answer counts as not yes.
    const bool substituir = respostas.sim(perguntaSubstituir(*lida));
    const IdDeclaracaoPtr nova = importador.recuperarArquivo(arquivo, *lida, substituir);
    return {nova, Notificacao::informacao(kSucesso, {nova->getNome().trimmed(), nova->getCPFFormatado()})};
}
