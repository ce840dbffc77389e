/*
 * Turns a taxpayer into its "Contribuinte" element and back. escrever sets the birth date and
 * voter title as attributes, then appends children in a fixed order: the two table elements, the
 * address built by FabricaEndereco and the spouse built by FabricaConjuge. ler starts from the
 * empty taxpayer that criar returns and fills it one field at a time, looking up each child by
 * name through DocumentoXML::filho. The two directions must agree on the attribute and child
 * names, which this file and the address and spouse factories share through their constants.
 */
#include "FabricaContribuinte.h"

#include "AtributosXML.h"
#include "DocumentoXML.h"
#include "FabricaConjuge.h"
#include "FabricaEndereco.h"

#include "FabricaElementoTabela.h"
#include "tables/Validador.h"

namespace {

const QString kDataNascimento = QStringLiteral("DataNascimento");
const QString kTituloEleitoral = QStringLiteral("TituloEleitoral");
const QString kNaturezaOcupacao = QStringLiteral("NaturezaOcupacao");
const QString kOcupacaoPrincipal = QStringLiteral("OcupacaoPrincipal");

} // namespace

QDomElement FabricaContribuinte::escrever(const Contribuinte& contribuinte, QDomDocument& documento,
                                          const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    // The birth date goes out as an attribute through setData, and ler reads it back from that
    // same attribute name.
    AtributosXML::setData(e, kDataNascimento, contribuinte.getDataNascimento());
    AtributosXML::setTexto(e, kTituloEleitoral, contribuinte.getTituloEleitoral());
    e.appendChild(
        FabricaElementoTabela::criarElemento(documento, ns, kNaturezaOcupacao, contribuinte.getNaturezaOcupacao()));
    e.appendChild(
        FabricaElementoTabela::criarElemento(documento, ns, kOcupacaoPrincipal, contribuinte.getOcupacaoPrincipal()));
    e.appendChild(FabricaEndereco::escrever(contribuinte.getEndereco(), documento, ns));
    e.appendChild(FabricaConjuge::escrever(contribuinte.getConjuge(), documento, ns));
    return e;
}

std::unique_ptr<Contribuinte> FabricaContribuinte::ler(const QDomElement& e, const IdDeclaracao& id)
{
    std::unique_ptr<Contribuinte> contribuinte = criar(id);
    // A missing birth date falls back to Validador::dataVazia(), the empty date the other readers
    // in this store also use.
    contribuinte->setDataNascimento(AtributosXML::data(e, kDataNascimento, Validador::dataVazia()));
    contribuinte->setTituloEleitoral(AtributosXML::texto(e, kTituloEleitoral));
    // lerElemento always returns an object, an empty row when the child is null, so the
    // dereference here does not depend on the document having "NaturezaOcupacao".
    contribuinte->setNaturezaOcupacao(*FabricaElementoTabela::lerElemento(DocumentoXML::filho(e, kNaturezaOcupacao)));
    contribuinte->setOcupacaoPrincipal(
        *FabricaElementoTabela::lerElemento(DocumentoXML::filho(e, kOcupacaoPrincipal)));
    contribuinte->setEndereco(FabricaEndereco::ler(DocumentoXML::filho(e, FabricaEndereco::kElemento)));
    contribuinte->setConjuge(FabricaConjuge::ler(DocumentoXML::filho(e, FabricaConjuge::kElemento)));
    return contribuinte;
}

// ler builds on this object, so the taxpayer it returns is whatever this creates, with every field
// then overwritten from the element.
std::unique_ptr<Contribuinte> FabricaContribuinte::criar(const IdDeclaracao&)
{
    return std::make_unique<Contribuinte>();
}
