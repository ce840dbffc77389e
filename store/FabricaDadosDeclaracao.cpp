/*
 * Builds the declaration object of the right subclass and moves its general data to and from the
 * "DadosDeclaracao" element. criar picks the subclass from the type. ler calls criar first, fills
 * the common flags, quota count, previous receipt number and bank details, and then fills the
 * parts specific to the subclass, found by dynamic_cast. escrever uses the same casts to decide
 * which of "Completa", "Espolio" and "Saida" to append, so those children follow the object's
 * dynamic type. The type itself is not written into the element, so the caller must supply it when
 * reading.
 */
#include "FabricaDadosDeclaracao.h"

#include "AtributosXML.h"
#include "DocumentoXML.h"

#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoEspolio.h"
#include "model/DeclaracaoSaida.h"
#include "model/DeclaracaoSimplificada.h"
#include "FabricaElementoTabela.h"
#include "tables/Validador.h"

namespace {

const QString kBancarias = QStringLiteral("InformacoesBancarias");

// Writes the date only when Validador reports it filled, so an empty date leaves no attribute. On
// reading, the missing attribute falls back to Validador::dataVazia(), which restores the empty
// value.
void escreverDataPreenchida(QDomElement& e, const QString& nome, const QDate& data)
{
    if (Validador::dataPreenchida(data))
        AtributosXML::setData(e, nome, data);
}

} // namespace

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::criar(Declaracao::Tipo tipo, IdDeclaracaoPtr id)
{
    // kSimplificada breaks out to the final return, as does any value the switch does not list, so
    // an unrecognised type yields a DeclaracaoSimplificada.
    switch (tipo) {
    case Declaracao::kCompleta: return std::make_unique<DeclaracaoCompleta>(std::move(id));
    case Declaracao::kEspolio: return std::make_unique<DeclaracaoEspolio>(std::move(id));
    case Declaracao::kSaida: return std::make_unique<DeclaracaoSaida>(std::move(id));
    case Declaracao::kSimplificada: break;
    }
    return std::make_unique<DeclaracaoSimplificada>(std::move(id));
}

QDomElement FabricaDadosDeclaracao::escrever(const Declaracao& d, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, QStringLiteral("DadosDeclaracao"));
    // Flags are written with setFlag and read back with TClasseStr::TextoParaFlag on the raw
    // attribute, so the two must agree on how a flag looks as text.
    AtributosXML::setFlag(e, QStringLiteral("DeclaracaoConjunta"), d.getDeclaracaoConjunta());
    AtributosXML::setFlag(e, QStringLiteral("MudancaEndereco"), d.getMudancaEndereco());
    AtributosXML::setInteiro(e, QStringLiteral("NumeroQuotas"), d.getNumeroQuotas());
    AtributosXML::setTexto(e, QStringLiteral("NumeroReciboDeclaracaoAnterior"), d.getNumeroReciboDeclaracaoAnterior());

    const InformacoesBancarias& banco = d.getInformacoesBancarias();
    QDomElement bancarias = documento.createElementNS(ns, kBancarias);
    // Bank fields are plain strings written with QDomElement::setAttribute, so each attribute
    // appears even when its value is empty.
    bancarias.setAttribute(QStringLiteral("CodigoBanco"), banco.getCodigoBanco());
    bancarias.setAttribute(QStringLiteral("CodigoAgencia"), banco.getCodigoAgencia());
    bancarias.setAttribute(QStringLiteral("DVAgencia"), banco.getDVAgencia());
    bancarias.setAttribute(QStringLiteral("ContaCorrente"), banco.getContaCorrente());
    bancarias.setAttribute(QStringLiteral("DVContaCorrente"), banco.getDVContaCorrente());
    e.appendChild(bancarias);

    // The three casts are separate ifs rather than else-ifs, so an object matching more than one
    // class gets each matching child.
    if (const auto* c = dynamic_cast<const DeclaracaoCompleta*>(&d)) {
        QDomElement completa = documento.createElementNS(ns, QStringLiteral("Completa"));
        AtributosXML::setInteiro(completa, QStringLiteral("InstrucaoDependentes"), c->getQtdeDependentesInstrucao());
        AtributosXML::setInteiro(completa, QStringLiteral("InstrucaoAlimentandos"), c->getQtdeAlimentandosInstrucao());
        AtributosXML::setValor(completa, QStringLiteral("ImpostoPagoExterior"), c->getImpostoPagoExterior());
        AtributosXML::setValor(completa, QStringLiteral("ImpostoComplementar"), c->getImpostoComplementar());
        e.appendChild(completa);
    }
    if (const auto* espolio = dynamic_cast<const DeclaracaoEspolio*>(&d)) {
        QDomElement el = documento.createElementNS(ns, QStringLiteral("Espolio"));
        el.setAttribute(QStringLiteral("NumeroProcessoJudicial"), espolio->getNumeroProcessoJudicial());
        el.setAttribute(QStringLiteral("VaraCivel"), espolio->getVaraCivel());
        el.setAttribute(QStringLiteral("Comarca"), espolio->getComarca());
        // UFEspolio is a table row, so it becomes a child element with Codigo and Descricao
        // attributes instead of an attribute of "Espolio".
        el.appendChild(FabricaElementoTabela::criarElemento(documento, ns, QStringLiteral("UFEspolio"), espolio->getUFEspolio()));
        escreverDataPreenchida(el, QStringLiteral("DataPartilha"), espolio->getDataPartilha());
        escreverDataPreenchida(el, QStringLiteral("DataTransitoJulgado"), espolio->getDataTransitoJulgado());
        e.appendChild(el);
    }
    if (const auto* saida = dynamic_cast<const DeclaracaoSaida*>(&d)) {
        QDomElement el = documento.createElementNS(ns, QStringLiteral("Saida"));
        escreverDataPreenchida(el, QStringLiteral("DataNaoResidente"), saida->getDataNaoResidente());
        escreverDataPreenchida(el, QStringLiteral("DataResidente"), saida->getDataResidente());
        e.appendChild(el);
    }
    return e;
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::ler(const QDomElement& e, Declaracao::Tipo tipo, IdDeclaracaoPtr id)
{
    std::unique_ptr<Declaracao> d = criar(tipo, std::move(id));
    d->setDeclaracaoConjunta(TClasseStr::TextoParaFlag(e.attribute(QStringLiteral("DeclaracaoConjunta"))));
    d->setMudancaEndereco(TClasseStr::TextoParaFlag(e.attribute(QStringLiteral("MudancaEndereco"))));
    // NumeroQuotas defaults to 1 when the attribute is missing or unreadable, so an element
    // without it reads as a single quota.
    d->setNumeroQuotas(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("NumeroQuotas"), 1)));
    // QDomElement::attribute returns an empty string for a missing attribute, so an absent receipt
    // number reads as empty text.
    d->setNumeroReciboDeclaracaoAnterior(e.attribute(QStringLiteral("NumeroReciboDeclaracaoAnterior")));

    const QDomElement bancarias = DocumentoXML::filho(e, kBancarias);
    // The bank details are edited in place through this reference, so no setter on the declaration
    // is involved.
    InformacoesBancarias& banco = d->getInformacoesBancarias();
    banco.setCodigoBanco(bancarias.attribute(QStringLiteral("CodigoBanco")));
    banco.setCodigoAgencia(bancarias.attribute(QStringLiteral("CodigoAgencia")));
    banco.setDVAgencia(bancarias.attribute(QStringLiteral("DVAgencia")));
    banco.setContaCorrente(bancarias.attribute(QStringLiteral("ContaCorrente")));
    banco.setDVContaCorrente(bancarias.attribute(QStringLiteral("DVContaCorrente")));

    // The casts test the object that criar built from tipo. Which subclass children are read
    // therefore follows the requested type, not which children the element happens to hold.
    if (auto* c = dynamic_cast<DeclaracaoCompleta*>(d.get())) {
        const QDomElement completa = DocumentoXML::filho(e, QStringLiteral("Completa"));
        c->setQtdeDependentesInstrucao(static_cast<int>(AtributosXML::inteiro(completa, QStringLiteral("InstrucaoDependentes"))));
        c->setQtdeAlimentandosInstrucao(static_cast<int>(AtributosXML::inteiro(completa, QStringLiteral("InstrucaoAlimentandos"))));
        c->setImpostoPagoExterior(AtributosXML::valor(completa, QStringLiteral("ImpostoPagoExterior")));
        c->setImpostoComplementar(AtributosXML::valor(completa, QStringLiteral("ImpostoComplementar")));
    }
    if (auto* espolio = dynamic_cast<DeclaracaoEspolio*>(d.get())) {
        const QDomElement el = DocumentoXML::filho(e, QStringLiteral("Espolio"));
        espolio->setNumeroProcessoJudicial(el.attribute(QStringLiteral("NumeroProcessoJudicial")));
        espolio->setVaraCivel(el.attribute(QStringLiteral("VaraCivel")));
        espolio->setComarca(el.attribute(QStringLiteral("Comarca")));
        // lerElemento returns an empty row for an absent child, so this dereference holds even
        // when "UFEspolio" is missing.
        espolio->setUFEspolio(*FabricaElementoTabela::lerElemento(DocumentoXML::filho(el, QStringLiteral("UFEspolio"))));
        espolio->setDataPartilha(AtributosXML::data(el, QStringLiteral("DataPartilha"), Validador::dataVazia()));
        espolio->setDataTransitoJulgado(AtributosXML::data(el, QStringLiteral("DataTransitoJulgado"), Validador::dataVazia()));
    }
    if (auto* saida = dynamic_cast<DeclaracaoSaida*>(d.get())) {
        const QDomElement el = DocumentoXML::filho(e, QStringLiteral("Saida"));
        saida->setDataNaoResidente(AtributosXML::data(el, QStringLiteral("DataNaoResidente"), Validador::dataVazia()));
        saida->setDataResidente(AtributosXML::data(el, QStringLiteral("DataResidente"), Validador::dataVazia()));
    }
    return d;
}
