/*
 * Reads and writes a dependant's line, made of a CPF and an amount, under whatever element name
 * the calling ficha supplies, and whole lists of such lines. Single reads and list reads each have
 * a template shared by DOM and text elements. Writing builds DOM elements only.
 */
#include "FabricaRendimentoDependente.h"

#include "AtributosXML.h"
#include "FilhosXML.h"

template <typename Elemento>
RendimentoDependente FabricaRendimentoDependente::lerDe(const Elemento& e)
{
    return RendimentoDependente(AtributosXML::texto(e, QStringLiteral("CPF")),
                                AtributosXML::valor(e, QStringLiteral("Rendimento")));
}

RendimentoDependente FabricaRendimentoDependente::ler(const QDomElement& e)
{
    return lerDe(e);
}

RendimentoDependente FabricaRendimentoDependente::ler(const ElementoTextoXML& e)
{
    return lerDe(e);
}

QDomElement FabricaRendimentoDependente::escrever(const RendimentoDependente& linha, const QString& nome,
                                                  QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, nome);
    AtributosXML::setTexto(e, QStringLiteral("CPF"), linha.getCPF());
    AtributosXML::setValor(e, QStringLiteral("Rendimento"), linha.getRendimento());
    return e;
}

template <typename Elemento>
RendimentosDependentes FabricaRendimentoDependente::lerListaDe(const Elemento& pai, const QString& nome)
{
    RendimentosDependentes linhas;
    // cadaUm hands each matching child to the lambda in turn, so lines are appended in document
    // order. If no child matches, the list stays empty.
    FilhosXML::cadaUm(pai, nome, [&linhas](const Elemento& e) { linhas.push_back(lerDe(e)); });
    return linhas;
}

RendimentosDependentes FabricaRendimentoDependente::lerLista(const QDomElement& pai, const QString& nome)
{
    return lerListaDe(pai, nome);
}

RendimentosDependentes FabricaRendimentoDependente::lerLista(const ElementoTextoXML& pai, const QString& nome)
{
    return lerListaDe(pai, nome);
}

void FabricaRendimentoDependente::escreverLista(const RendimentosDependentes& linhas, const QString& nome,
                                                QDomElement& pai, QDomDocument& documento, const QString& ns)
{
    // Each line becomes its own child of pai, in list order. An empty list adds nothing and leaves
    // any wrapper the caller made empty.
    for (const RendimentoDependente& linha : linhas)
        pai.appendChild(escrever(linha, nome, documento, ns));
}
