/*
 * Keeps the variable-income months of the open declaration in memory and writes them back into the
 * declaration document. recuperar hands CacheRepositorioXML::garantir the load and release steps
 * as callbacks, so carregarCache and liberarCache run only through it. carregarCache marks this
 * code's cache as owned by the current declaration, then fills meses_. salvar writes meses_ back
 * as a whole element and saves the declaration file, but only while the cache belongs to the given
 * declaration.
 */
#include "RepositorioRendaVariavelXML.h"

#include "CacheRepositorioXML.h"
#include "DocumentoXML.h"
#include "FabricaColecaoRendaVariavel.h"

#include "core/Excecao.h"

namespace {

// The element the ficha is placed after when it is first inserted or replaced.
const QString kAnterior = QStringLiteral("Inventariante");

const QString kErroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Renda Variável");
const QString kErroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Renda Variável");
const QString kErroSalvando = QStringLiteral("Repositório XML - Erro salvando Renda Variável");
const QString kSalvarAntes =
    QStringLiteral("Repositório XML - Salvar Renda Variável antes de Recuperar Renda Variável");

} // namespace

RepositorioRendaVariavelXML::RepositorioRendaVariavelXML(IRepositorioVAXOXML& repositorio) : repositorio_(repositorio)
{
}

ColecaoRendaVariavel& RepositorioRendaVariavelXML::recuperar(const IdDeclaracao& id)
{
    // The reference returned is always meses_ itself, whatever garantir does.
    CacheRepositorioXML::garantir(
        repositorio_, kCodigoCache, id, kErroRecuperando, [this] { carregarCache(); }, [this] { liberarCache(); });
    return meses_;
}

void RepositorioRendaVariavelXML::salvar(const IdDeclaracao& id)
{
    // Without this check meses_ could hold another declaration's months, or the empty collection
    // left by a failed load.
    if (!cacheDe(id))
        throw ERepositorioXMLError(kSalvarAntes);
    try {
        QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(FabricaColecaoRendaVariavel::kElemento);
        const QDomElement novo = FabricaColecaoRendaVariavel::escrever(meses_, documento, repositorio_.getNamespace());
        DocumentoXML::substituirOuColocar(documento.documentElement(), novo, kAnterior);
        repositorio_.salvarArquivoDeclaracao();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(kErroSalvando);
    }
}

bool RepositorioRendaVariavelXML::carregar(const IdDeclaracao& id)
{
    try {
        repositorio_.abrirDeclaracao(id);
        return true;
    } catch (...) {
        return false;
    }
}

bool RepositorioRendaVariavelXML::cacheDe(const IdDeclaracao& id) const
{
    return CacheRepositorioXML::de(repositorio_, kCodigoCache, id);
}

void RepositorioRendaVariavelXML::carregarCache()
{
    try {
        // The owner mark is set before reading, so both handlers must clear it again through
        // liberarCache.
        repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), kCodigoCache);
        // Straight from the file's text while the ficha waits as it; from
        // the tree, which makes the ficha when it is missing, otherwise.
        if (!repositorio_.lerFichaTextoDeclaracao(FabricaColecaoRendaVariavel::kElemento, [this](const ElementoTextoXML& e) {
                meses_ = FabricaColecaoRendaVariavel::ler(e);
            }))
            meses_ = FabricaColecaoRendaVariavel::ler(recipiente());
    } catch (const ERepositorioXMLError&) {
        liberarCache();
        throw;
    } catch (...) {
        liberarCache();
        throw ERepositorioXMLError(kErroCarregando);
    }
}

void RepositorioRendaVariavelXML::liberarCache()
{
    // Assigning a fresh collection empties the values while meses_ keeps its address.
    meses_ = ColecaoRendaVariavel();
    repositorio_.setDonoCache(nullptr, kCodigoCache);
}

QDomElement RepositorioRendaVariavelXML::recipiente()
{
    QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(FabricaColecaoRendaVariavel::kElemento);
    QDomElement raiz = documento.documentElement();
    QDomElement meses = DocumentoXML::filho(raiz, FabricaColecaoRendaVariavel::kElemento);
    // A missing element is created empty and inserted after kAnterior, so the months are read from
    // it and a later save replaces it in place.
    if (meses.isNull()) {
        meses = FabricaColecaoRendaVariavel::escrever(ColecaoRendaVariavel(), documento, repositorio_.getNamespace());
        DocumentoXML::colocarApos(raiz, meses, kAnterior);
    }
    return meses;
}
