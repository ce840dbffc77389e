/*
 * Finds, builds and orders the two side containers of the rural activity, and their children,
 * inside the declaration document. obterLado fetches or creates a side. obterFilho and
 * substituirFilho work on one child under it, and colocarNaOrdem keeps a newly inserted child in
 * the order of kFilhos, which is also the order criarLado builds them in. lerFilho is the reading
 * path: it tries the repository's text reader first and falls back to the loaded tree.
 */
#include "FabricaAtividadeRural.h"

#include "DocumentoXML.h"
#include "FabricaColecaoRebanhoAR.h"
#include "FabricaColecaoReceitasDespesasAR.h"
#include "FabricaResultadoAR.h"

#include "model/LadoAR.h"

#include <QStringList>

namespace {

// The children of a side container, in their order.
const QStringList kFilhos = {QStringLiteral("IdsAR"),     QStringLiteral("RebanhosAR"), QStringLiteral("BensAR"),
                             QStringLiteral("DividasAR"), QStringLiteral("RDsAR"),      QStringLiteral("ResultadoAR")};

// After the nearest sibling that comes before it in the order; first when none does.
void colocarNaOrdem(QDomElement& container, const QDomElement& novo)
{
    // Example: inserting "BensAR" (position 2) looks for "RebanhosAR", then "IdsAR", and goes
    // right after the first one found. If neither exists, it goes before the container's first
    // child. A name not in kFilhos gets -1, skips the loop and is appended at the end.
    const qsizetype posicao = kFilhos.indexOf(DocumentoXML::nomeLocal(novo));
    for (qsizetype i = posicao - 1; i >= 0; --i) {
        const QDomElement anterior = DocumentoXML::filho(container, kFilhos.at(i));
        if (!anterior.isNull()) {
            container.insertAfter(novo, anterior);
            return;
        }
    }
    if (posicao < 0)
        container.appendChild(novo);
    else
        container.insertBefore(novo, container.firstChild());
}

} // namespace

const QString& FabricaAtividadeRural::nomeLado(int lado)
{
    // Any index other than Brasil's maps to the exterior name, so only the Brazil side gets the
    // Brazil container.
    return LadoAR::indice(lado) == LadoAR::kBrasil ? kBrasil : kExterior;
}

QString FabricaAtividadeRural::anteriorDoLado(int lado)
{
    return lado == LadoAR::kBrasil ? QStringLiteral("RendImpostoPago") : kBrasil;
}

void FabricaAtividadeRural::lerFilho(IRepositorioVAXOXML& repositorio, int lado, const QString& nome,
                                     const std::function<void(const QDomElement&)>& ler,
                                     const std::function<void(const ElementoTextoXML&)>& lerTexto)
{
    // A side missing from the ficha is first built in the repository's declaration document.
    // Control then falls through to the tree read below rather than to the text reader.
    if (!repositorio.temFichaDeclaracao(nomeLado(lado)))
        obterLado(repositorio.getDocDeclaracaoParaFicha(QString()), repositorio.getNamespace(), lado);
    else if (repositorio.lerFilhoFichaDeclaracao(nomeLado(lado), nome, lerTexto))
        return;
    // The child is looked up by name in the container. When it is missing, ler receives the null
    // element that DocumentoXML::filho returns.
    repositorio.lerFichaDeclaracao(nomeLado(lado), anteriorDoLado(lado), [&nome, &ler](const QDomElement& container) {
        ler(DocumentoXML::filho(container, nome));
    });
}

QDomElement FabricaAtividadeRural::obterLado(QDomDocument& documento, const QString& ns, int lado)
{
    QDomElement raiz = documento.documentElement();
    QDomElement container = DocumentoXML::filho(raiz, nomeLado(lado));
    // Only a missing container is created and placed after its sibling. An existing one is
    // returned where it stands, whatever its position.
    if (container.isNull()) {
        container = criarLado(documento, ns, lado);
        DocumentoXML::colocarApos(raiz, container, anteriorDoLado(lado));
    }
    return container;
}

QDomElement FabricaAtividadeRural::obterFilho(QDomDocument& documento, const QString& ns, int lado,
                                              const QString& nome)
{
    QDomElement container = obterLado(documento, ns, lado);
    QDomElement filho = DocumentoXML::filho(container, nome);
    if (filho.isNull()) {
        filho = documento.createElementNS(ns, nome);
        colocarNaOrdem(container, filho);
    }
    return filho;
}

void FabricaAtividadeRural::substituirFilho(QDomDocument& documento, const QString& ns, int lado,
                                            const QDomElement& novo)
{
    QDomElement container = obterLado(documento, ns, lado);
    // The old child is matched by the local name of novo. replaceChild puts novo in the old
    // child's position, so only a child that was absent goes through colocarNaOrdem.
    const QDomElement antigo = DocumentoXML::filho(container, DocumentoXML::nomeLocal(novo));
    if (antigo.isNull())
        colocarNaOrdem(container, novo);
    else
        container.replaceChild(novo, antigo);
}

QDomElement FabricaAtividadeRural::criarLado(QDomDocument& documento, const QString& ns, int lado)
{
    // Children are appended in the order of kFilhos, which colocarNaOrdem relies on when it later
    // inserts a missing child among them.
    QDomElement container = documento.createElementNS(ns, nomeLado(lado));
    container.appendChild(documento.createElementNS(ns, QStringLiteral("IdsAR")));
    container.appendChild(FabricaColecaoRebanhoAR::escrever(ColecaoRebanhoAR(lado), documento, ns));
    container.appendChild(documento.createElementNS(ns, QStringLiteral("BensAR")));
    container.appendChild(documento.createElementNS(ns, QStringLiteral("DividasAR")));
    // Only the Brazil side has its receipts-and-expenses element filled by the factory from a
    // default collection. On the other side the same element is created empty.
    if (lado == LadoAR::kBrasil)
        container.appendChild(FabricaColecaoReceitasDespesasAR::escrever(ColecaoReceitasDespesasAR(), documento, ns));
    else
        container.appendChild(documento.createElementNS(ns, FabricaColecaoReceitasDespesasAR::kElemento));
    container.appendChild(documento.createElementNS(ns, FabricaResultadoAR::kElemento));
    return container;
}
