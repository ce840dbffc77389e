/*
 * Moves an address between the model and its element: text fields become attributes, the state
 * becomes a child table element and the address kind is written as an integer. ler reads in a
 * different order from escrever, taking the kind first. Each text field that is missing takes
 * AtributosXML::texto's default.
 */
#include "FabricaEndereco.h"

#include "AtributosXML.h"
#include "DocumentoXML.h"

#include "FabricaElementoTabela.h"

namespace {

const QString kLogradouro = QStringLiteral("Logradouro");
const QString kNumero = QStringLiteral("Numero");
const QString kComplemento = QStringLiteral("Complemento");
const QString kBairro = QStringLiteral("Bairro");
const QString kCEP = QStringLiteral("CEP");
const QString kCidade = QStringLiteral("Cidade");
const QString kDDDFone = QStringLiteral("DDDFone");
const QString kNumeroFone = QStringLiteral("NumeroFone");
const QString kDDDFax = QStringLiteral("DDDFax");
const QString kNumeroFax = QStringLiteral("NumeroFax");
const QString kEmail = QStringLiteral("Email");
const QString kContactarViaEmail = QStringLiteral("ContactarViaEmail");
const QString kUF = QStringLiteral("UF");
const QString kCodigoExterior = QStringLiteral("CodigoExterior");
const QString kTipoEndereco = QStringLiteral("TipoEndereco");

} // namespace

QDomElement FabricaEndereco::escrever(const Endereco& endereco, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setTexto(e, kLogradouro, endereco.getLogradouro());
    AtributosXML::setTexto(e, kNumero, endereco.getNumero());
    AtributosXML::setTexto(e, kComplemento, endereco.getComplemento());
    AtributosXML::setTexto(e, kBairro, endereco.getBairro());
    AtributosXML::setTexto(e, kCEP, endereco.getCEP());
    AtributosXML::setTexto(e, kCidade, endereco.getCidade());
    AtributosXML::setTexto(e, kDDDFone, endereco.getDDDFone());
    AtributosXML::setTexto(e, kNumeroFone, endereco.getNumeroFone());
    AtributosXML::setTexto(e, kDDDFax, endereco.getDDDFax());
    AtributosXML::setTexto(e, kNumeroFax, endereco.getNumeroFax());
    AtributosXML::setTexto(e, kEmail, endereco.getEmail());
    // Written as false whatever the address holds, so every document saved here carries false.
    AtributosXML::setBooleano(e, kContactarViaEmail, false);
    e.appendChild(FabricaElementoTabela::criarElemento(documento, ns, kUF, endereco.getUF()));
    AtributosXML::setTexto(e, kCodigoExterior, endereco.getCodigoExterior());
    // The kind is written last but read first. Attributes are looked up by name, so their order in
    // the element does not matter to ler.
    AtributosXML::setInteiro(e, kTipoEndereco, endereco.getTipoEndereco());
    return e;
}

Endereco FabricaEndereco::ler(const QDomElement& e)
{
    Endereco endereco;
    // The kind first: it decides how long a CEP may be.
    endereco.setTipoEndereco(static_cast<int>(AtributosXML::inteiro(e, kTipoEndereco, Endereco::kNoBrasil)));
    endereco.setLogradouro(AtributosXML::texto(e, kLogradouro));
    endereco.setNumero(AtributosXML::texto(e, kNumero));
    endereco.setComplemento(AtributosXML::texto(e, kComplemento));
    endereco.setBairro(AtributosXML::texto(e, kBairro));
    endereco.setCEP(AtributosXML::texto(e, kCEP));
    endereco.setCidade(AtributosXML::texto(e, kCidade));
    endereco.setDDDFone(AtributosXML::texto(e, kDDDFone));
    endereco.setNumeroFone(AtributosXML::texto(e, kNumeroFone));
    endereco.setDDDFax(AtributosXML::texto(e, kDDDFax));
    endereco.setNumeroFax(AtributosXML::texto(e, kNumeroFax));
    endereco.setEmail(AtributosXML::texto(e, kEmail));
    // "ContactarViaEmail" is not read: the flag is always false.
    endereco.setUF(*FabricaElementoTabela::lerElemento(DocumentoXML::filho(e, kUF)));
    endereco.setCodigoExterior(AtributosXML::texto(e, kCodigoExterior));
    return endereco;
}
