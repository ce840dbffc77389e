/*
 * Writes and reads one item of the foreign-currency demonstrative, and the integer kind chooses
 * both the concrete class and the element's layout. Reais and MEstrangeira items put their
 * apuração straight on the Variacao element through FabricaApuracaoVC, plus an IdentificacaoVC
 * child. Mista items nest two apurações in ApuracaoReal and ApuracaoEstrangeira children beside a
 * ColecaoICM list. Especie items keep names and amounts as attributes plus a ColecaoCAE list.
 * NumeroItem is common to all kinds, and reading mirrors writing for tree and text elements alike.
 */
#include "FabricaVariacaoCambial.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"
#include "FabricaApuracaoVC.h"
#include "FabricaColecaoXML.h"
#include "FabricaCustoAlienacaoEspecie.h"
#include "FabricaIdentificacaoVC.h"
#include "FabricaImpostoConsolidadoMistoVC.h"
#include "FilhosXML.h"

#include "core/Excecao.h"
#include "model/Especie.h"
#include "model/VariacaoCambialMEstrangeira.h"
#include "model/VariacaoCambialMista.h"
#include "model/VariacaoCambialReais.h"

namespace {

const QString kApuracaoReal = QStringLiteral("ApuracaoReal");
const QString kApuracaoEstrangeira = QStringLiteral("ApuracaoEstrangeira");

// Checks with dynamic_cast that the item really is the class the kind names; a
// VariacaoCambialReais passed with kind kMista, for example, raises EChamadaInvalida instead of
// being dereferenced as null.
template <typename T>
const T& comoTipo(const VariacaoCambial& item)
{
    const T* convertido = dynamic_cast<const T*>(&item);
    if (!convertido)
        throw EChamadaInvalida(QStringLiteral("Variação Cambial de tipo diferente da lista"));
    return *convertido;
}

// Only the first IdentificacaoVC child is read; when there is none, the default-constructed
// identification is returned.
template <typename Elemento>
IdentificacaoVC lerIdentificacao(const Elemento& e)
{
    IdentificacaoVC identificacao;
    FilhosXML::comPrimeiro(e, FabricaIdentificacaoVC::kElemento,
                           [&identificacao](const Elemento& filho) { identificacao = FabricaIdentificacaoVC::ler(filho); });
    return identificacao;
}

} // namespace

QDomElement FabricaVariacaoCambial::escrever(const VariacaoCambial& item, int tipo, QDomDocument& documento,
                                             const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    // Written for every kind before the switch; ler reads it back after its own switch, once the
    // concrete object exists.
    AtributosXML::setInteiro(e, QStringLiteral("NumeroItem"), item.getNumeroItem());
    switch (tipo) {
    case VariacaoCambial::kReais: {
        const auto& reais = comoTipo<VariacaoCambialReais>(item);
        FabricaApuracaoVC::escreverReal(reais, e, documento, ns);
        e.appendChild(FabricaIdentificacaoVC::escrever(reais.getIdentificacaoVC(), documento, ns));
        break;
    }
    case VariacaoCambial::kMEstrangeira: {
        const auto& estrangeira = comoTipo<VariacaoCambialMEstrangeira>(item);
        FabricaApuracaoVC::escreverEstrangeira(estrangeira, e, documento, ns);
        e.appendChild(FabricaIdentificacaoVC::escrever(estrangeira.getIdentificacaoVC(), documento, ns));
        break;
    }
    // Unlike the single-currency kinds, each apuração goes inside its own wrapper child, and ler
    // finds them again only by these wrapper names.
    case VariacaoCambial::kMista: {
        const auto& mista = comoTipo<VariacaoCambialMista>(item);
        e.appendChild(FabricaIdentificacaoVC::escrever(mista.getIdentificacaoVC(), documento, ns));
        QDomElement real = documento.createElementNS(ns, kApuracaoReal);
        FabricaApuracaoVC::escreverReal(mista.getApuracaoReal(), real, documento, ns);
        e.appendChild(real);
        QDomElement estrangeira = documento.createElementNS(ns, kApuracaoEstrangeira);
        FabricaApuracaoVC::escreverEstrangeira(mista.getApuracaoEstrangeira(), estrangeira, documento, ns);
        e.appendChild(estrangeira);
        e.appendChild(FabricaColecaoXML<FabricaImpostoConsolidadoMistoVC>::escrever(
            mista.getColecaoICM(), QStringLiteral("ColecaoICM"), documento, ns));
        break;
    }
    case VariacaoCambial::kEspecie: {
        const auto& especie = comoTipo<Especie>(item);
        AtributosXML::setTexto(e, QStringLiteral("NomePais"), especie.getNomePais());
        AtributosXML::setTexto(e, QStringLiteral("NomeMoeda"), especie.getNomeMoeda());
        AtributosXML::setValor(e, QStringLiteral("GanhoCapital"), especie.getGanhoCapital());
        AtributosXML::setValor(e, QStringLiteral("Imposto"), especie.getImposto());
        e.appendChild(FabricaColecaoXML<FabricaCustoAlienacaoEspecie>::escrever(
            especie.getColecaoCAE(), QStringLiteral("ColecaoCAE"), documento, ns));
        break;
    }
    default:
        // Writing raises on an unknown kind, while ler returns nullptr for the same kind, so
        // callers must handle both outcomes.
        throw EChamadaInvalida(QStringLiteral("Tipo de Variação Cambial desconhecido"));
    }
    return e;
}

template <typename Elemento>
std::unique_ptr<VariacaoCambial> FabricaVariacaoCambial::ler(const Elemento& e, int tipo)
{
    // Stays null until a case fills it; the default case returns before the NumeroItem read below
    // would dereference it.
    std::unique_ptr<VariacaoCambial> item;
    switch (tipo) {
    case VariacaoCambial::kReais: {
        auto reais = std::make_unique<VariacaoCambialReais>();
        FabricaApuracaoVC::lerReal(e, *reais);
        reais->setIdentificacaoVC(lerIdentificacao(e));
        item = std::move(reais);
        break;
    }
    case VariacaoCambial::kMEstrangeira: {
        auto estrangeira = std::make_unique<VariacaoCambialMEstrangeira>();
        FabricaApuracaoVC::lerEstrangeira(e, *estrangeira);
        estrangeira->setIdentificacaoVC(lerIdentificacao(e));
        item = std::move(estrangeira);
        break;
    }
    case VariacaoCambial::kMista: {
        auto mista = std::make_unique<VariacaoCambialMista>();
        mista->setIdentificacaoVC(lerIdentificacao(e));
        // When a wrapper child is missing, comPrimeiro hands nothing, so that apuração stays as
        // the new VariacaoCambialMista built it.
        FilhosXML::comPrimeiro(e, kApuracaoReal,
                               [&mista](const Elemento& real) { FabricaApuracaoVC::lerReal(real, mista->getApuracaoReal()); });
        FilhosXML::comPrimeiro(e, kApuracaoEstrangeira, [&mista](const Elemento& estrangeira) {
            FabricaApuracaoVC::lerEstrangeira(estrangeira, mista->getApuracaoEstrangeira());
        });
        mista->setColecaoICM(FabricaColecaoXML<FabricaImpostoConsolidadoMistoVC>::ler(e, QStringLiteral("ColecaoICM")));
        item = std::move(mista);
        break;
    }
    case VariacaoCambial::kEspecie: {
        auto especie = std::make_unique<Especie>();
        // Each field passes its own initial value as the fallback, so a missing attribute leaves
        // it unchanged.
        especie->setNomePais(AtributosXML::texto(e, QStringLiteral("NomePais"), especie->getNomePais()));
        especie->setNomeMoeda(AtributosXML::texto(e, QStringLiteral("NomeMoeda"), especie->getNomeMoeda()));
        especie->setGanhoCapital(AtributosXML::valor(e, QStringLiteral("GanhoCapital"), especie->getGanhoCapital()));
        especie->setImposto(AtributosXML::valor(e, QStringLiteral("Imposto"), especie->getImposto()));
        especie->setColecaoCAE(FabricaColecaoXML<FabricaCustoAlienacaoEspecie>::ler(e, QStringLiteral("ColecaoCAE")));
        item = std::move(especie);
        break;
    }
    default:
        return nullptr;
    }
    // The fallback is the freshly built object's own number, so an item without NumeroItem keeps
    // its class's initial value.
    item->setNumeroItem(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("NumeroItem"), item->getNumeroItem())));
    return item;
}

// Read from a tree and straight from the text alike.
template std::unique_ptr<VariacaoCambial> FabricaVariacaoCambial::ler(const QDomElement&, int);
// The template body is only in this file, so these instantiations are what callers reading trees
// or text link against.
template std::unique_ptr<VariacaoCambial> FabricaVariacaoCambial::ler(const ElementoTextoXML&, int);
