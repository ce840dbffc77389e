/*
 * Runs the rural import. The file name is checked against the CPF, then the importer reads the
 * file and the declaration is loaded. The importer fills the Brazil months and result, and both
 * are saved.
 */
#include "FabricaImportarAtividadeRural.h"

#include "LiberacaoImportacaoMensalTXT.h"

#include "model/CadastroAtividadeRural.h"
#include "model/LadoAR.h"

QString FabricaImportarAtividadeRural::nomeArquivo(const QString& cpf)
{
    // For example, CPF "11122233344" gives "11122233.ae2".
    return cpf.left(8) + QStringLiteral(".ae2");
}

std::unique_ptr<RepositorioImportacaoAtividadeRuralTXT> FabricaImportarAtividadeRural::criarImportador(
    const QString& arquivo)
{
    return std::make_unique<RepositorioImportacaoAtividadeRuralTXT>(arquivo);
}

ResumoImportacao FabricaImportarAtividadeRural::importar(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                         const QString& arquivo)
{
    // The name is checked before anything is read or loaded.
    LiberacaoImportacaoMensalTXT::verificarNomeArquivo(arquivo, nomeArquivo(id.getCPF()), id);
    // This object lives until return, so whatever its destructor does happens after the saves or
    // after any throw.
    LiberacaoImportacaoMensalTXT liberacao(fachada);
    // Created before the declaration is loaded, so a file the importer refuses throws before the
    // facade loads anything.
    const auto importador = criarImportador(arquivo);
    fachada.recuperarDeclaracao(id);
    CadastroAtividadeRural& rural = fachada.atividadeRural();
    ResumoImportacao resumo = importador->importar(rural.receitasDespesas().getMeses(id),
                                                   rural.resultado().getResultado(id, LadoAR::kBrasil));
    // Both parts are saved only after the importer returned; a throw from it skips both saves.
    rural.receitasDespesas().salvar(id);
    rural.resultado().gravar(id, LadoAR::kBrasil);
    return resumo;
}
