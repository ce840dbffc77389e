/*
 * Brings a declaration file into the register in two steps. First the file is read into a fresh
 * register in a temporary folder, through a facade made by FabricaVAXO; only then does the real
 * facade adopt that folder's declaration. Restore and previous-year import share trazer and differ
 * only in the layout family and the repository calls.
 */
#include "ImportadorTXT.h"

#include "LeiautesTXT.h"
#include "RepositorioDeclaracaoCentralTXT.h"

#include "core/EInvalido.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QTemporaryDir>

namespace {

const QString kJaExisteCopia =
    QStringLiteral("Já existe declaração para o CPF %1 em sua base de dados.\rOperação cancelada.");
const QString kJaExisteAnterior = QStringLiteral(
    "Já existe a declaração do exercício de 2003 para o CPF %1 no seu microcomputador.\rOperação cancelada.");

} // namespace

ImportadorTXT::ImportadorTXT(IFachadaVAXO& fachada, QString dirTabelas)
    : fachada_(fachada)
    , dirTabelas_(std::move(dirTabelas))
{
}

IdDeclaracaoPtr ImportadorTXT::identificarArquivo(const QString& arquivo)
{
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
    return repositorio.lerIdentificacao();
}

IdDeclaracaoPtr ImportadorTXT::identificarArquivoAnterior(const QString& arquivo)
{
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaAnterior, arquivo);
    return repositorio.lerIdentificacaoAnterior();
}

IdDeclaracaoPtr ImportadorTXT::recuperarArquivo(const QString& arquivo, const IdDeclaracao& id, bool substituir)
{
    return trazer(arquivo, id, substituir, Leitura::kCopia);
}

IdDeclaracaoPtr ImportadorTXT::importarArquivoAnterior(const QString& arquivo, const IdDeclaracao& id, bool substituir)
{
    return trazer(arquivo, id, substituir, Leitura::kAnterior);
}

IdDeclaracaoPtr ImportadorTXT::trazer(const QString& arquivo, const IdDeclaracao& id, bool substituir, Leitura leitura)
{
    IdDeclaracao alvo = id;
    // A target identity without its own identifier falls back to its CPF.
    if (alvo.getIdDeclaracao().isEmpty())
        alvo.setIdDeclaracao(alvo.getCPF());
    // The identifier names folders and files of the register.
    if (!alvo.temIdentificadorSeguro())
        throw EInvalido(QStringLiteral("Arquivo não é declaração VAXO.\rOperação cancelada."));

    // Without substituir, an existing declaration with the same identifier stops the import before
    // any file is read.
    if (!substituir && fachada_.obterIdDeclaracao(alvo.getIdDeclaracao()))
        throw EInvalido((leitura == Leitura::kCopia ? kJaExisteCopia : kJaExisteAnterior).arg(alvo.getCPFFormatado()));

    // The temporary folder is deleted when trazer returns or throws, so a failed reading leaves
    // nothing behind.
    QTemporaryDir rascunho;
    if (!rascunho.isValid())
        throw EEntradaSaida(QStringLiteral("Erro de escrita no arquivo ") + rascunho.path() + u'.');
    {
        // The scratch folder's own register: nothing the reading does, or
        // leaves half done, reaches the real one.
        const auto fachadaRascunho = FabricaVAXO::criarFachada(rascunho.path(), dirTabelas_);
        // The header is read before the body, as in identificarArquivo and
        // identificarArquivoAnterior.
        if (leitura == Leitura::kCopia) {
            RepositorioDeclaracaoCentralTXT repositorio(*fachadaRascunho, LeiautesTXT::kFamiliaDeclaracao, arquivo);
            repositorio.lerIdentificacao();
            repositorio.recuperar(alvo);
        } else {
            RepositorioDeclaracaoCentralTXT repositorio(*fachadaRascunho, LeiautesTXT::kFamiliaAnterior, arquivo);
            repositorio.lerIdentificacaoAnterior();
            repositorio.importarAnterior(alvo);
        }
    }
    // Reached only after the block has ended, so the scratch facade and its repository are
    // destroyed before the real register takes over the folder.
    fachada_.adotarDeclaracao(rascunho.path(), alvo);
    return fachada_.obterIdDeclaracao(alvo.getIdDeclaracao());
}
