/*
 * Turns a JSON document into a declaration in two stages: ler parses and checks the whole document
 * into a ConteudoDeclaracao, and importar writes that content through a facade over a fresh
 * temporary folder, then has the real facade adopt the folder and looks the declaration up there
 * by its identifier.
 */
#include "ImportadorDeclaracaoJSON.h"

#include "FabricaVAXO.h"
#include "IFachadaVAXO.h"
#include "MapaDeclaracaoJSON.h"

#include <QTemporaryDir>

ImportadorDeclaracaoJSON::ImportadorDeclaracaoJSON(IFachadaVAXO& fachada, QString dirTabelas)
    : fachada_(fachada)
    , dirTabelas_(std::move(dirTabelas))
{
}

ConteudoDeclaracao ImportadorDeclaracaoJSON::ler(const QByteArray& bytes)
{
    const QJsonObject raiz = LeitorJSON::lerObjeto(bytes);
    ConteudoDeclaracao conteudo;
    MapaDeclaracaoJSON::declaracao().ler(raiz, conteudo, QString());
    return conteudo;
}

IdDeclaracaoPtr ImportadorDeclaracaoJSON::importar(const QByteArray& bytes, bool substituir)
{
    const ConteudoDeclaracao conteudo = ler(bytes);
    const IdDeclaracao& id = conteudo.id;
    // With substituir false, an existing declaration with this identifier stops the import before
    // any folder is made.
    if (!substituir && fachada_.obterIdDeclaracao(id.getIdDeclaracao()))
        throw EInvalido(QStringLiteral("Já existe declaração para o CPF %1 em sua base de dados.\rOperação cancelada.")
                            .arg(id.getCPFFormatado()));

    QTemporaryDir rascunho;
    if (!rascunho.isValid())
        throw EEntradaSaida(QStringLiteral("Erro de escrita no arquivo ") + rascunho.path() + u'.');
    {
        // The scratch folder's own register: nothing the filling does, or
        // leaves half done, reaches the real one.
        const auto fachadaRascunho = FabricaVAXO::criarFachada(rascunho.path(), dirTabelas_);
        // The braces end the scratch facade before adotarDeclaracao gets the folder. The
        // QTemporaryDir itself is deleted when importar returns or throws.
        conteudo.gravar(*fachadaRascunho);
    }
    fachada_.adotarDeclaracao(rascunho.path(), id);
    return fachada_.obterIdDeclaracao(id.getIdDeclaracao());
}
