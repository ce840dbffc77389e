/*
 * Reads and writes a foreign-currency operation's eight fields as attributes of the
 * "IdentificacaoVC" element. ler starts from a default IdentificacaoVC and passes each field's
 * current value as the fallback. escrever emits the same names through the matching typed setters.
 * Because the template body lives only in this file, the instantiations at the end are the only
 * element types other files can use. Adding one means adding a line there.
 */
#include "FabricaIdentificacaoVC.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
IdentificacaoVC FabricaIdentificacaoVC::ler(const Elemento& e)
{
    // This default-constructed item supplies every fallback below, so its initial values decide
    // what a missing attribute becomes.
    IdentificacaoVC item;
    item.setNomeAdquirente(AtributosXML::texto(e, QStringLiteral("NomeAdquirente"), item.getNomeAdquirente()));
    item.setNumeroAdquirente(AtributosXML::texto(e, QStringLiteral("NumeroAdquirente"), item.getNumeroAdquirente()));
    item.setDescricaoBem(AtributosXML::texto(e, QStringLiteral("DescricaoBem"), item.getDescricaoBem()));
    item.setEnderecoBem(AtributosXML::texto(e, QStringLiteral("EnderecoBem"), item.getEnderecoBem()));
    item.setDescricaoOperacao(AtributosXML::texto(e, QStringLiteral("DescricaoOperacao"), item.getDescricaoOperacao()));
    // The two dates and the instalment flag go through typed helpers, not through text, on read as
    // on write.
    item.setDataAquisicao(AtributosXML::data(e, QStringLiteral("DataAquisicao"), item.getDataAquisicao()));
    item.setDataAlienacao(AtributosXML::data(e, QStringLiteral("DataAlienacao"), item.getDataAlienacao()));
    item.setIndicadorPrestacao(AtributosXML::booleano(e, QStringLiteral("IndicadorPrestacao"), item.getIndicadorPrestacao()));
    return item;
}

QDomElement FabricaIdentificacaoVC::escrever(const IdentificacaoVC& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setTexto(e, QStringLiteral("NomeAdquirente"), item.getNomeAdquirente());
    AtributosXML::setTexto(e, QStringLiteral("NumeroAdquirente"), item.getNumeroAdquirente());
    AtributosXML::setTexto(e, QStringLiteral("DescricaoBem"), item.getDescricaoBem());
    AtributosXML::setTexto(e, QStringLiteral("EnderecoBem"), item.getEnderecoBem());
    AtributosXML::setTexto(e, QStringLiteral("DescricaoOperacao"), item.getDescricaoOperacao());
    AtributosXML::setData(e, QStringLiteral("DataAquisicao"), item.getDataAquisicao());
    AtributosXML::setData(e, QStringLiteral("DataAlienacao"), item.getDataAlienacao());
    AtributosXML::setBooleano(e, QStringLiteral("IndicadorPrestacao"), item.getIndicadorPrestacao());
    return e;
}

// Read from a tree and straight from the text alike.
template IdentificacaoVC FabricaIdentificacaoVC::ler(const QDomElement&);
template IdentificacaoVC FabricaIdentificacaoVC::ler(const ElementoTextoXML&);
