/*
 * Imports the foreign-currency export. The document is read, and its header, CPF and every line's
 * control are checked, before the "70" to "78" records are collected. Only then is the declaration
 * loaded under a guard and its demonstrative handed to ImportadorVariacaoCambial with those
 * records. The summary is counted from the four lists the demonstrative holds afterwards.
 */
#include "ImportacaoVariacaoCambial.h"

#include "DocumentoVCTXT.h"

#include "delivery/ImportadorVariacaoCambial.h"
#include "model/CadastroVariacaoCambial.h"
#include "services/IFachadaVAXO.h"

namespace {

// Releases the declaration loaded through the facade however the import ends.
class LiberacaoDeclaracaoVC {
public:
    explicit LiberacaoDeclaracaoVC(IFachadaVAXO& fachada) : fachada_(fachada) {}
    // Closing runs in the destructor, so it also happens when loading or importing throws.
    ~LiberacaoDeclaracaoVC() { fachada_.fecharDeclaracao(); }
    LiberacaoDeclaracaoVC(const LiberacaoDeclaracaoVC&) = delete;
    LiberacaoDeclaracaoVC& operator=(const LiberacaoDeclaracaoVC&) = delete;

private:
    IFachadaVAXO& fachada_;
};

} // namespace

ResumoImportacao ImportacaoVariacaoCambial::importar(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                     const QString& arquivo)
{
    DocumentoVCTXT documento(arquivo);
    // Every check and the record parsing run before the facade is touched, so a bad file throws
    // with nothing loaded.
    documento.ler();
    documento.verificarHeader(id);
    documento.verificarLinhas();
    const ListaRegistrosTXT registros = documento.registrosVariacaoCambial();

    // Made before recuperarDeclaracao, so even a failure inside loading is followed by a close.
    LiberacaoDeclaracaoVC liberacao(fachada);
    fachada.recuperarDeclaracao(id);
    CadastroVariacaoCambial& cadastro = fachada.variacaoCambial();
    ImportadorVariacaoCambial::importarRegistros(cadastro, id, registros);

    ResumoImportacao resumo;
    // The counts are read back from the demonstrative, so they report what it holds after the
    // import, not how many lines were read.
    resumo.contar(QStringLiteral("bens adquiridos em reais"), cadastro.getVariacoesReais(id)->quantidade());
    resumo.contar(QStringLiteral("bens adquiridos em moeda estrangeira"),
                  cadastro.getVariacoesMEstrangeira(id)->quantidade());
    resumo.contar(QStringLiteral("bens de origem mista"), cadastro.getVariacoesMistas(id)->quantidade());
    resumo.contar(QStringLiteral("moedas estrangeiras em espécie"), cadastro.getEspecies(id)->quantidade());
    return resumo;
}
