/*
 * Keeps the twelve monthly records of the "RendsPF" element for the open declaration and saves
 * them back into the declaration document. meses_ owns the months, visao_ holds raw pointers to
 * them, and colecao_ wraps visao_; recuperar always returns that same colecao_. recuperar opens
 * the declaration when it is not the current one, then preencherCache reads the element, creating
 * an empty one when it is absent. Every failure empties both lists and clears the owner mark, so
 * cacheDe rejects the half-loaded state.
 */
#include "RepositorioRendimentoPFExteriorXML.h"

#include "DocumentoXML.h"

#include "core/Excecao.h"

namespace {

const QString kElemento = QStringLiteral("RendsPF");
const QString kAnterior = QStringLiteral("RendsPJ");

const QString kErroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Rendimentos PF");
const QString kErroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Rendimentos PF");
const QString kErroSalvando = QStringLiteral("Repositório XML - Erro salvando Rendimentos PF");
const QString kSalvarAntes =
    QStringLiteral("Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF");

} // namespace

// visao_ is declared before colecao_, so it is already constructed when passed here; every caller
// then shares one collection whose contents follow each refill.
RepositorioRendimentoPFExteriorXML::RepositorioRendimentoPFExteriorXML(IRepositorioVAXOXML& repositorio)
    : repositorio_(repositorio), colecao_(std::make_shared<ColecaoRendimentosPF>(visao_))
{
}

std::shared_ptr<ColecaoRendimentosPF> RepositorioRendimentoPFExteriorXML::recuperar(const IdDeclaracao& id)
{
    if (cacheDe(id))
        return colecao_;
    try {
        // Only a different declaration empties the cache and opens its files; the current one is
        // refilled from the documents already loaded.
        if (!repositorio_.isDeclaracaoAtual(id)) {
            esvaziarCache();
            repositorio_.abrirDeclaracao(id);
        }
    } catch (const ERepositorioXMLError&) {
        // The store's own message (a missing or damaged file) says more.
        esvaziarCache();
        // Clearing the mark as well keeps cacheDe false for a declaration that did not open.
        repositorio_.setDonoCache(nullptr, kCodigoCache);
        throw;
    } catch (...) {
        esvaziarCache();
        repositorio_.setDonoCache(nullptr, kCodigoCache);
        throw ERepositorioXMLError(kErroRecuperando);
    }
    preencherCache();
    return colecao_;
}

void RepositorioRendimentoPFExteriorXML::salvar(const IdDeclaracao& id)
{
    if (!cacheDe(id))
        throw ERepositorioXMLError(kSalvarAntes);
    try {
        QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(kElemento);
        const QDomElement novo = FabricaColecaoRendimentosPF::escrever(meses_, documento, repositorio_.getNamespace());
        DocumentoXML::substituirOuColocar(documento.documentElement(), novo, kAnterior);
        repositorio_.salvarArquivoDeclaracao();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(kErroSalvando);
    }
}

bool RepositorioRendimentoPFExteriorXML::carregar(const IdDeclaracao& id)
{
    try {
        repositorio_.abrirDeclaracao(id);
        return true;
    } catch (...) {
        return false;
    }
}

QDomElement RepositorioRendimentoPFExteriorXML::criarElementoVazio(QDomDocument& documento, const QString& ns)
{
    return FabricaColecaoRendimentosPF::escreverVazio(documento, ns);
}

bool RepositorioRendimentoPFExteriorXML::cacheDe(const IdDeclaracao& id) const
{
    // All three must hold: exactly kMeses months read, the declaration open, and the owner mark
    // naming it. After a failure meses_ is empty, so the first test already fails.
    return meses_.size() == FabricaColecaoRendimentosPF::kMeses && repositorio_.isDeclaracaoAtual(id)
        && repositorio_.getDonoCache(kCodigoCache) == id.getIdDeclaracao();
}

void RepositorioRendimentoPFExteriorXML::preencherCache()
{
    try {
        repositorio_.setDonoCache(repositorio_.getIdDeclaracaoAtual(), kCodigoCache);
        QDomDocument& documento = repositorio_.getDocDeclaracaoParaFicha(kElemento);
        QDomElement raiz = documento.documentElement();
        QDomElement elemento = DocumentoXML::filho(raiz, kElemento);
        if (elemento.isNull()) {
            // A declaration without the element gets twelve months at zero after "RendsPJ", or at
            // the end when that element is missing.
            elemento = criarElementoVazio(documento, repositorio_.getNamespace());
            DocumentoXML::colocarApos(raiz, elemento, kAnterior);
        }
        MesesRendimentosPF lidos = FabricaColecaoRendimentosPF::ler(elemento);
        esvaziarCache();
        meses_ = std::move(lidos);
        // The view is rebuilt after the move, pointing at the objects now owned by meses_.
        for (const auto& mes : meses_)
            visao_.append(mes.get());
    } catch (const ERepositorioXMLError&) {
        esvaziarCache();
        repositorio_.setDonoCache(nullptr, kCodigoCache);
        throw;
    } catch (...) {
        esvaziarCache();
        repositorio_.setDonoCache(nullptr, kCodigoCache);
        throw ERepositorioXMLError(kErroCarregando);
    }
}

void RepositorioRendimentoPFExteriorXML::esvaziarCache()
{
    // visao_ is cleared first, so it never holds pointers to months already destroyed.
    visao_.clear();
    meses_.clear();
}
