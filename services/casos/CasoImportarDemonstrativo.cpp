/*
 * Imports one kind of demonstrative, chosen at construction. Every method switches on tipo_ to
 * pick the file name, the data check, the question text and the importer. proximaPergunta and
 * importar both rely on possuiDados, which closes the store's declaration after looking. importar
 * first requires an existing file, then imports only when nothing is filled or the replace
 * question was answered Yes. It returns the importer's counts with a success notice worded for
 * each type.
 */
#include "CasoImportarDemonstrativo.h"

#include "ExcecoesCasos.h"

#include "exchange/FabricaImportarAtividadeRural.h"
#include "exchange/FabricaImportarCarneLince.h"
#include "exchange/ImportacaoVariacaoCambial.h"
#include "exchange/ImportadorGanhoCapital.h"
#include "model/CadastroAtividadeRural.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroReceitasDespesasAR.h"
#include "model/CadastroVariacaoCambial.h"
#include "services/IFachadaVAXO.h"

#include <QFileInfo>

CasoImportarDemonstrativo::CasoImportarDemonstrativo(IFachadaVAXO& fachada, Tipo tipo)
    : fachada_(fachada)
    , tipo_(tipo)
{
}

QString CasoImportarDemonstrativo::nomeArquivo(const QString& cpf) const
{
    switch (tipo_) {
    // Example: CPF "12345678909" gives "12345678.ge2", using the CPF's first eight characters;
    // .me2 follows the same rule.
    case Tipo::kGanhosCapital: return cpf.left(8) + QStringLiteral(".ge2");
    case Tipo::kMoedaEstrangeira: return cpf.left(8) + QStringLiteral(".me2");
    case Tipo::kCarneLince: return FabricaImportarCarneLince::nomeArquivo(cpf);
    case Tipo::kAtividadeRural: return FabricaImportarAtividadeRural::nomeArquivo(cpf);
    }
    // Reached only for a value outside the enum, and gives an empty name.
    return QString();
}

bool CasoImportarDemonstrativo::possuiDados(const IdDeclaracao& id)
{
    bool possui = false;
    switch (tipo_) {
    case Tipo::kGanhosCapital: possui = fachada_.ganhosCapital().possuiDados(id); break;
    case Tipo::kMoedaEstrangeira: possui = fachada_.variacaoCambial().possuiDados(id); break;
    // For a simplified declaration this is always false, so the Carnê-lince question is never
    // asked there.
    case Tipo::kCarneLince: possui = id.isCompleta() && fachada_.possuiValoresRendimentosPFExterior(id); break;
    case Tipo::kAtividadeRural: possui = fachada_.atividadeRural().receitasDespesas().possuiDados(id); break;
    }
    // Closed again after the look, as the imports close it after their
    // work: an import finds it closed and so writes only what it changes.
    fachada_.fecharDeclaracao();
    return possui;
}

Pergunta CasoImportarDemonstrativo::perguntaSubstituir() const
{
    QString texto;
    switch (tipo_) {
    case Tipo::kGanhosCapital:
        texto = QStringLiteral(" Já há Demonstrativo de Ganhos de Capital preenchido. A importação apagará os dados "
                               "desse Demonstrativo. \r\nConfirma a importação?");
        break;
    case Tipo::kMoedaEstrangeira:
        texto = QStringLiteral(" Já há Demonstrativo de Ganhos de Capital Moeda Estrangeira preenchido. A importação "
                               "apagará os dados desse Demonstrativo. \r\nConfirma a importação?");
        break;
    case Tipo::kCarneLince:
    case Tipo::kAtividadeRural:
        texto = QStringLiteral("A ficha já está preenchida. A importação apagará os dados dessa ficha. Confirma a "
                               "importação?");
        break;
    }
    // All four types use the same key, kSubstituirDemonstrativo; Carnê-lince and rural activity
    // also share one text.
    return {ChavePergunta::kSubstituirDemonstrativo, FmtMsgErr(texto), QString(), Botao::Sim | Botao::Nao,
            TipoDialogo::Confirmacao, false};
}

std::optional<Pergunta> CasoImportarDemonstrativo::proximaPergunta(const IdDeclaracao& id, const Respostas& respostas)
{
    // When the question is already answered, possuiDados is not called, so the declaration is not
    // closed on that path.
    if (respostas.respondida(ChavePergunta::kSubstituirDemonstrativo) || !possuiDados(id))
        return std::nullopt;
    return perguntaSubstituir();
}

CasoImportarDemonstrativo::Resultado CasoImportarDemonstrativo::importar(const IdDeclaracao& id,
                                                                         const QString& arquivo,
                                                                         const Respostas& respostas)
{
    // A missing file raises before any data is looked at or any answer is read.
    if (!QFileInfo(arquivo).isFile())
        throw EArquivoNaoEncontrado(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
    // With filled data and no Yes answer, the default Resultado is returned: importado false, no
    // counts, and no importer called.
    if (possuiDados(id) && !respostas.sim(perguntaSubstituir()))
        return {};

    ResumoImportacao resumo;
    QString sucesso;
    switch (tipo_) {
    case Tipo::kGanhosCapital:
        resumo = ImportadorGanhoCapital::importar(fachada_, id, arquivo);
        sucesso = QStringLiteral("Importação realizada com sucesso");
        break;
    case Tipo::kMoedaEstrangeira:
        resumo = ImportacaoVariacaoCambial::importar(fachada_, id, arquivo);
        sucesso = QStringLiteral("Importação realizada com sucesso");
        break;
    case Tipo::kCarneLince:
        resumo = FabricaImportarCarneLince::importar(fachada_, id, arquivo);
        sucesso = QStringLiteral("Os dados do Carnê-lince foram importados com sucesso");
        break;
    case Tipo::kAtividadeRural:
        resumo = FabricaImportarAtividadeRural::importar(fachada_, id, arquivo);
        sucesso = QStringLiteral("Os dados da Atividade Rural foram importados com sucesso");
        break;
    }
    // Only this path sets importado; the counts come from the importer's summary unchanged.
    return {true, resumo.contagens, Notificacao::informacao(sucesso)};
}
