/*
 * Imports last year's delivery file into a new declaration. Both identificar and importar check
 * that the path is an existing file before ImportadorTXT reads the file's header. proximaPergunta
 * asks about replacement only when the header's identifier passes identificadorSeguro and the
 * register already holds it. importar reads the header again and passes the answer to that same
 * question to the importer as its replace flag.
 */
#include "CasoImportarAnterior.h"

#include "ExcecoesCasos.h"

#include "delivery/ImportadorTXT.h"
#include "services/IFachadaVAXO.h"

#include <QFileInfo>

namespace {

// isFile is false both for a missing path and for a directory, so either one raises
// EArquivoNaoEncontrado naming the path.
void verificarArquivo(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        throw EArquivoNaoEncontrado(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
}

Pergunta perguntaSubstituir(const IdDeclaracao& id)
{
    // The four values fill the four %s of kPerguntaSubstituir in order.
    return {ChavePergunta::kSubstituirDeclaracao,
            FmtMsgErr(CasoImportarAnterior::kPerguntaSubstituir,
                      {QStringLiteral("do exercício de 2003"), id.getCPFFormatado(), QStringLiteral("2002"),
                       QStringLiteral("2002")}),
            QString(), Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao, false};
}

} // namespace

CasoImportarAnterior::CasoImportarAnterior(IFachadaVAXO& fachada, QString dirTabelas)
    : fachada_(fachada)
    , dirTabelas_(std::move(dirTabelas))
{
}

IdDeclaracaoPtr CasoImportarAnterior::identificar(const QString& arquivo)
{
    verificarArquivo(arquivo);
    // Each call builds a fresh ImportadorTXT on the stored tables folder, so no importer is kept
    // between calls.
    return ImportadorTXT(fachada_, dirTabelas_).identificarArquivoAnterior(arquivo);
}

std::optional<Pergunta> CasoImportarAnterior::proximaPergunta(const QString& arquivo, const Respostas& respostas)
{
    // Once the replace question has an answer, nothing more is asked and the file is not read
    // again here.
    if (respostas.respondida(ChavePergunta::kSubstituirDeclaracao))
        return std::nullopt;
    const IdDeclaracaoPtr id = identificar(arquivo);
    // A header without its own declaration id falls back to its CPF as the key looked up in the
    // register.
    const QString identificador = id->getIdDeclaracao().isEmpty() ? id->getCPF() : id->getIdDeclaracao();
    if (!IdDeclaracao::identificadorSeguro(identificador) || !fachada_.obterIdDeclaracao(identificador))
        return std::nullopt;
    return perguntaSubstituir(*id);
}

CasoImportarAnterior::Resultado CasoImportarAnterior::importar(const QString& arquivo, const Respostas& respostas)
{
    verificarArquivo(arquivo);
    ImportadorTXT importador(fachada_, dirTabelas_);
    const IdDeclaracaoPtr lida = importador.identificarArquivoAnterior(arquivo);
    // The replace flag follows the answer to the question rebuilt from this header, so it matches
    // the question proximaPergunta asked.
    const bool substituir = respostas.sim(perguntaSubstituir(*lida));
    const IdDeclaracaoPtr nova = importador.importarArquivoAnterior(arquivo, *lida, substituir);
    return {nova, Notificacao::informacao(kSucesso, {nova->getNome().trimmed(), nova->getCPFFormatado()})};
}

// Example: "CPF inválido" and "a.F2O" give "Erro: CPF inválido na importação da declaração do
// arquivo a.F2O".
QString CasoImportarAnterior::mensagemErroValidacao(const QString& mensagem, const QString& arquivo)
{
    return QStringLiteral("Erro: ") + mensagem + QStringLiteral(" na importação da declaração do ")
        + QStringLiteral("arquivo %1").arg(arquivo);
}
