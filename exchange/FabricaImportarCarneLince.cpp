/*
 * Runs the monthly-payment import. After the file name and the declaration's model are checked,
 * the importer reads the file. It fills the declaration's monthly sheet in place, and the facade
 * then saves that sheet.
 */
#include "FabricaImportarCarneLince.h"

#include "LiberacaoImportacaoMensalTXT.h"

#include "core/EInvalido.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Declaracao.h"

QString FabricaImportarCarneLince::nomeArquivo(const QString& cpf)
{
    // For example, CPF "11122233344" gives "11122233.le2".
    return cpf.left(8) + QStringLiteral(".le2");
}

std::unique_ptr<RepositorioImportacaoCarneLinceTXT> FabricaImportarCarneLince::criarImportador(const QString& arquivo)
{
    return std::make_unique<RepositorioImportacaoCarneLinceTXT>(arquivo);
}

ResumoImportacao FabricaImportarCarneLince::importar(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                     const QString& arquivo)
{
    LiberacaoImportacaoMensalTXT::verificarNomeArquivo(arquivo, nomeArquivo(id.getCPF()), id);
    // Lives until return, so its destructor runs after the save or after any of the throws below.
    LiberacaoImportacaoMensalTXT liberacao(fachada);
    // The monthly sheet belongs to the full model only.
    if (!fachada.recuperarDeclaracao(id).isCompleta())
        throw EInvalido(QStringLiteral("Os dados do Carnê-lince só podem ser importados para a declaração de modelo "
                                       "completo.\rOperação cancelada."));
    // The file is read only after the model check, so a simplified declaration is refused before
    // the file is opened.
    const auto importador = criarImportador(arquivo);
    const std::shared_ptr<ColecaoRendimentosPF> planilha = fachada.recuperarRendimentosPFExterior(id);
    // The importer changes the sheet through this shared pointer, and the next call saves the
    // sheet the facade holds for that declaration.
    ResumoImportacao resumo = importador->importar(*planilha);
    fachada.salvarRendimentosPFExterior(id);
    return resumo;
}
