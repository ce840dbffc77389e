/*
 * Maps each kind of foreign-currency item to its list element under the "VariacaoCambial" root,
 * then reads, adds and replaces those lists in the declaration's VC document, which the shared
 * store holds. Reads first try the store's text reader for a ficha and use the parsed tree only
 * when that reader reports false. Writes go through the tree or, for a whole replacement, through
 * text built one element at a time. Calls that write check that the declaration is the open one,
 * so recuperar or recuperarTransportes must come before salvar, atualizarTransportes or
 * excluirRepositorio. Other failures inside the guarded blocks are rethrown as
 * ERepositorioXMLError with a fixed message.
 */
#include "RepositorioVariacaoCambialXML.h"

#include "DocumentoXML.h"
#include "FabricaColecaoVariacaoCambial.h"
#include "FabricaTransportesVariacaoCambial.h"
#include "FabricaVariacaoCambial.h"
#include "FilhosXML.h"
#include "TextoDemonstrativoXML.h"

#include "core/Excecao.h"

#include <algorithm>

namespace {

const QString kRaiz = QStringLiteral("VariacaoCambial");

} // namespace

// Only the four kinds listed get a name; any other int gets an empty QString. obterLista and
// substituirDemonstrativo turn that empty name into EChamadaInvalida, and recuperar uses it to
// skip the text read.
QString RepositorioVariacaoCambialXML::elementoLista(int tipo)
{
    switch (tipo) {
    case VariacaoCambial::kReais: return QStringLiteral("REAIS");
    case VariacaoCambial::kMEstrangeira: return QStringLiteral("ESTRANGEIRAS");
    case VariacaoCambial::kMista: return QStringLiteral("MISTAS");
    case VariacaoCambial::kEspecie: return QStringLiteral("ESPECIES");
    default: return QString();
    }
}

void RepositorioVariacaoCambialXML::reiniciarDocumento()
{
    // Replaces the document with a bare root in the store's namespace, so every list and the
    // transports go at once; excluirRepositorio relies on this.
    DocumentoXML::vazio(repositorio_.getDocVariacaoCambial(), kRaiz, repositorio_.getNamespace());
}

QDomElement RepositorioVariacaoCambialXML::raiz()
{
    // A document never loaded, or one left without a root, gets a fresh root, so callers can
    // always append below the element returned.
    if (repositorio_.getDocVariacaoCambial().documentElement().isNull())
        reiniciarDocumento();
    return repositorio_.getDocVariacaoCambial().documentElement();
}

QDomElement RepositorioVariacaoCambialXML::obterLista(int tipo)
{
    const QString nome = elementoLista(tipo);
    if (nome.isEmpty())
        throw EChamadaInvalida(QStringLiteral("Tipo de Variação Cambial desconhecido"));
    QDomElement pai = raiz();
    // A missing list is appended empty after the existing children, so an absent kind reads back
    // as an empty collection rather than an error.
    QDomElement lista = DocumentoXML::filho(pai, nome);
    if (lista.isNull()) {
        lista = repositorio_.getDocVariacaoCambial().createElementNS(repositorio_.getNamespace(), nome);
        pai.appendChild(lista);
    }
    return lista;
}

std::unique_ptr<ColecaoVariacaoCambial> RepositorioVariacaoCambialXML::recuperar(const IdDeclaracao& id, int tipo)
{
    try {
        repositorio_.abrirDeclaracao(id);
        std::unique_ptr<ColecaoVariacaoCambial> lida;
        // The kind is checked first so that the text reader is never asked for a ficha with an
        // empty name.
        if (!elementoLista(tipo).isEmpty()
            && repositorio_.lerFichaTextoVariacaoCambial(elementoLista(tipo), [&lida, tipo](const ElementoTextoXML& lista) {
                   lida = FabricaColecaoVariacaoCambial::ler(lista, tipo);
               }))
            return lida;
        // This is the fallback when the text read found nothing; for kMista with no "MISTAS"
        // element, the result is an empty collection and the tree gains an empty "MISTAS". An
        // unknown kind throws from obterLista, and the catch-all handler below turns that into
        // ERepositorioXMLError.
        return FabricaColecaoVariacaoCambial::ler(obterLista(tipo), tipo);
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro recuperando Variação Cambial"));
    }
}

void RepositorioVariacaoCambialXML::incluir(const IdDeclaracao& id, int tipo, const VariacaoCambial& item)
{
    try {
        // The item goes into the document of the declaration it is for,
        // never into whichever happens to be open.
        repositorio_.abrirDeclaracao(id);
        QDomDocument& documento = repositorio_.getDocVariacaoCambial();
        // The element is created by the VC document so that it can be appended there; only memory
        // changes, and salvar writes the file.
        const QDomElement elemento = FabricaVariacaoCambial::escrever(item, tipo, documento, repositorio_.getNamespace());
        obterLista(tipo).appendChild(elemento);
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro ao Incluir Variação Cambial no repositório"));
    }
}

void RepositorioVariacaoCambialXML::salvar(const IdDeclaracao& id)
{
    // Nothing is opened here, so the open declaration must already be this one; otherwise another
    // declaration's VC file would be written.
    if (!repositorio_.isDeclaracaoAtual(id))
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Salvar Variação Cambial antes de Recuperar Variação Cambial"));
    repositorio_.salvarArquivoVariacaoCambial();
}

TransportesVariacaoCambial RepositorioVariacaoCambialXML::recuperarTransportes(const IdDeclaracao& id)
{
    try {
        repositorio_.abrirDeclaracao(id);
        TransportesVariacaoCambial lidos;
        // Transports read from the text are returned at once; the tree lookup below runs only when
        // the reader reports false.
        if (repositorio_.lerFichaTextoVariacaoCambial(
                FabricaTransportesVariacaoCambial::kElemento,
                [&lidos](const ElementoTextoXML& e) { lidos = FabricaTransportesVariacaoCambial::ler(e); }))
            return lidos;
        QDomElement pai = raiz();
        const QDomElement elemento = DocumentoXML::filho(pai, FabricaTransportesVariacaoCambial::kElemento);
        if (!elemento.isNull())
            return FabricaTransportesVariacaoCambial::ler(elemento);
        // insertBefore with a null reference makes the new empty element the root's first child,
        // keeping transports ahead of the kind lists. The caller then gets default transports.
        pai.insertBefore(repositorio_.getDocVariacaoCambial().createElementNS(
                             repositorio_.getNamespace(), FabricaTransportesVariacaoCambial::kElemento),
                         QDomNode());
        return TransportesVariacaoCambial();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro recuperando Transportes Variação Cambial"));
    }
}

void RepositorioVariacaoCambialXML::atualizarTransportes(const IdDeclaracao& id,
                                                         const TransportesVariacaoCambial& transportes)
{
    // The same rule as salvar applies: the declaration must have been opened by an earlier read.
    if (!repositorio_.isDeclaracaoAtual(id))
        throw ERepositorioXMLError(QStringLiteral(
            "Repositório XML - Atualizar Transportes Variação Cambial antes de Recuperar Transportes Variação Cambial"));
    QDomElement pai = raiz();
    const QDomElement novo = FabricaTransportesVariacaoCambial::escrever(transportes, repositorio_.getDocVariacaoCambial(),
                                                                        repositorio_.getNamespace());
    const QDomElement antigo = DocumentoXML::filho(pai, FabricaTransportesVariacaoCambial::kElemento);
    // Replacing in place keeps the element's position; a new element goes first, as in
    // recuperarTransportes. Unlike incluir, the file is written straight away below.
    if (antigo.isNull())
        pai.insertBefore(novo, QDomNode());
    else
        pai.replaceChild(novo, antigo);
    repositorio_.salvarArquivoVariacaoCambial();
}

void RepositorioVariacaoCambialXML::excluirRepositorio(const IdDeclaracao& id)
{
    if (!repositorio_.isDeclaracaoAtual(id))
        throw ERepositorioXMLError(QStringLiteral(
            "Repositório XML - Excluir Repositório Variação Cambial antes de Recuperar Repositório Variação Cambial"));
    // No save is made here; the empty document reaches the file on the next save of the VC file.
    reiniciarDocumento();
}

bool RepositorioVariacaoCambialXML::possuiDados(const IdDeclaracao& id)
{
    try {
        // Only the opening is wrapped, so errors raised by the search below pass up as they are.
        repositorio_.abrirDeclaracao(id);
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro recuperando Variação Cambial"));
    }
    bool tem = false;
    // The lambda accepts either a text element or a tree element, and marks tem as soon as any
    // item element is found in the list.
    const auto procurar = [&tem](const auto& lista) {
        FilhosXML::cadaUm(lista, FabricaVariacaoCambial::kElemento, [&tem](const auto&) { tem = true; });
    };
    // The loop relies on the kinds being consecutive ints from kReais to kEspecie, and it stops at
    // the first kind that holds an item.
    for (int tipo = VariacaoCambial::kReais; tipo <= VariacaoCambial::kEspecie && !tem; ++tipo) {
        if (!repositorio_.lerFichaTextoVariacaoCambial(elementoLista(tipo), procurar))
            procurar(DocumentoXML::filho(raiz(), elementoLista(tipo)));
    }
    return tem;
}

void RepositorioVariacaoCambialXML::substituirDemonstrativo(
    const IdDeclaracao& id, const TransportesVariacaoCambial* transportes,
    const std::vector<std::pair<int, const VariacaoCambial*>>& itens)
{
    try {
        repositorio_.abrirDeclaracao(id);
        TextoDemonstrativoXML texto(kRaiz, repositorio_.getNamespace());
        // Transports are written first, ahead of every list, matching their place in the tree.
        if (transportes)
            texto.elemento(FabricaTransportesVariacaoCambial::escrever(*transportes, texto.rascunho(), texto.ns()));
        // Kinds are listed in the order they first appear, and items keep their input order within
        // each kind. For example, [(kMista,a),(kReais,b),(kMista,c)] writes "MISTAS" holding a
        // then c, then "REAIS" holding b.
        std::vector<int> tipos;
        for (const auto& [tipo, item] : itens) {
            if (std::find(tipos.begin(), tipos.end(), tipo) == tipos.end())
                tipos.push_back(tipo);
        }
        for (const int tipo : tipos) {
            const QString nome = elementoLista(tipo);
            // An unknown kind throws before the document is replaced, so the stored demonstrative
            // stays as it was.
            if (nome.isEmpty())
                throw EChamadaInvalida(QStringLiteral("Tipo de Variação Cambial desconhecido"));
            texto.abrirLista(nome);
            for (const auto& [deste, item] : itens) {
                if (deste == tipo)
                    texto.item(FabricaVariacaoCambial::escrever(*item, tipo, texto.rascunho(), texto.ns()));
            }
            texto.fecharLista();
        }
        // The finished text replaces the whole document; with no items and no transports, it holds
        // just the empty root.
        repositorio_.substituirDocVariacaoCambial(texto.concluir());
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro ao Incluir Variação Cambial no repositório"));
    }
    // Saving sits outside the try, so errors from writing the file pass up unchanged.
    repositorio_.salvarArquivoVariacaoCambial();
}
