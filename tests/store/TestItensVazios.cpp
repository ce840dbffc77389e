#include "RegistroTestes.h"

#include "store/FabricaBem.h"
#include "store/FabricaBemAR.h"
#include "store/FabricaDependente.h"
#include "store/FabricaDivida.h"
#include "store/FabricaDividaAR.h"
#include "store/FabricaIdentificacaoAR.h"
#include "store/FabricaPagamento.h"
#include "store/FabricaReceitaDespesaExteriorAR.h"
#include "store/FabricaRendPJ.h"

#include <QTest>

// A list ficha leaves out, when saved, the items nobody typed anything into.
// Every field the user can fill must count: an item holding one field only
// (a country, a date, a beneficiary's CPF) is written and read back, or the typing is
// lost with the next save. The rows are built from the attributes a blank
// item writes, so a field added to an item later is checked too.

namespace {

const QString kNs = QStringLiteral("http://www.vaxo2003.org/declaracao");

enum Tipo {
    kBem,
    kDivida,
    kDependente,
    kPagamento,
    kRendPJTitular,
    kRendPJDependente,
    kImovelAR,
    kBemAR,
    kDividaAR,
    kPaisAR,
};

const char* const kNomes[] = {"Bem",   "Divida",   "Dependente", "Pagamento", "RendPJ titular", "RendPJ dependente",
                              "IdAR",  "BemAR",    "DividaAR",   "RDAR exterior"};

// What each kind carries that the user does not type: the side of a rural
// item, the list a source of income belongs to, and an asset's location,
// a choice between two buttons that alone says nothing of the asset.
bool naoDigitado(Tipo tipo, const QString& atributo)
{
    if (atributo == u"Pais")
        return tipo == kImovelAR || tipo == kBemAR || tipo == kDividaAR;
    if (atributo == u"Localizacao")
        return tipo == kBem;
    return atributo == u"EhDependente";
}

// A value the user could type into the field, given its blank value.
QString valorPreenchido(const QString& atributo, const QString& branco)
{
    if (atributo == u"CodigoPais" && branco.isEmpty())
        return QStringLiteral("105");
    if (atributo.startsWith(u"Cpf") || atributo == u"CPF")
        return QStringLiteral("11144477735");
    if (branco == u"0")
        return QStringLiteral("7");
    if (branco == u"31/12/1870")
        return QStringLiteral("15/03/2002");
    return QStringLiteral("T") + atributo;
}

template <typename Fabrica>
auto lerItem(const QDomElement& e)
{
    if constexpr (requires { Fabrica::ler(e); })
        return Fabrica::ler(e);
    else
        return Fabrica::ler(e, IdDeclaracao());
}

struct Resultado {
    bool vazio = false;
    QDomElement relido;
};

// The blank item of the kind written, or, with an attribute, the item read
// from that element with the one attribute filled: whether the factory calls
// it empty and the element it writes again.
template <typename Fabrica, typename Item>
Resultado umCampo(Tipo tipo, QDomDocument& documento, const QString& atributo, const QString& valor)
{
    Item branco = [] {
        if constexpr (std::is_constructible_v<Item, QString>)
            return Item(QStringLiteral("11144477735"));
        else
            return Item();
    }();
    if constexpr (requires { branco.setEhDependente(true); })
        branco.setEhDependente(tipo == kRendPJDependente);
    QDomElement e = Fabrica::escrever(branco, documento, kNs);
    if (atributo.isEmpty())
        return {Fabrica::vazio(branco), e};
    e.setAttribute(atributo, valor);
    const auto item = lerItem<Fabrica>(e);
    return {Fabrica::vazio(*item), Fabrica::escrever(*item, documento, kNs)};
}

Resultado umCampo(Tipo tipo, QDomDocument& documento, const QString& atributo = {}, const QString& valor = {})
{
    switch (tipo) {
    case kBem: return umCampo<FabricaBem, Bem>(tipo, documento, atributo, valor);
    case kDivida: return umCampo<FabricaDivida, Divida>(tipo, documento, atributo, valor);
    case kDependente: return umCampo<FabricaDependente, Dependente>(tipo, documento, atributo, valor);
    case kPagamento: return umCampo<FabricaPagamento, Pagamento>(tipo, documento, atributo, valor);
    case kRendPJTitular:
    case kRendPJDependente: return umCampo<FabricaRendPJ, RendPJ>(tipo, documento, atributo, valor);
    case kImovelAR: return umCampo<FabricaIdentificacaoAR, IdentificacaoAR>(tipo, documento, atributo, valor);
    case kBemAR: return umCampo<FabricaBemAR, BemAR>(tipo, documento, atributo, valor);
    case kDividaAR: return umCampo<FabricaDividaAR, DividaAR>(tipo, documento, atributo, valor);
    case kPaisAR: break;
    }
    return umCampo<FabricaReceitaDespesaExteriorAR, ReceitaDespesaExteriorAR>(tipo, documento, atributo, valor);
}

} // namespace

class TestItensVazios : public QObject {
    Q_OBJECT

private slots:
    void item_with_one_field_typed_is_kept_on_save_data();
    void item_with_one_field_typed_is_kept_on_save();
    void blank_items_are_left_out_data();
    void blank_items_are_left_out();
};

void TestItensVazios::item_with_one_field_typed_is_kept_on_save_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("atributo");
    QTest::addColumn<QString>("valor");
    QDomDocument documento;
    for (int t = kBem; t <= kPaisAR; ++t) {
        const QDomElement branco = umCampo(Tipo(t), documento).relido;
        const QDomNamedNodeMap atributos = branco.attributes();
        for (int i = 0; i < atributos.count(); ++i) {
            const QDomAttr a = atributos.item(i).toAttr();
            const QString nome = a.localName().isEmpty() ? a.name() : a.localName();
            if (nome == u"xmlns" || naoDigitado(Tipo(t), nome))
                continue;
            QTest::addRow("%s %s", kNomes[t], qPrintable(nome)) << t << nome << valorPreenchido(nome, a.value());
        }
    }
    // A rural country typed as text that is no number is still typing.
    QTest::newRow("RDAR exterior non-numeric CodigoPais") << int(kPaisAR) << QStringLiteral("CodigoPais")
                                                         << QStringLiteral("AB");
}

void TestItensVazios::item_with_one_field_typed_is_kept_on_save()
{
    QFETCH(int, tipo);
    QFETCH(QString, atributo);
    QFETCH(QString, valor);
    QDomDocument documento;
    const Resultado r = umCampo(Tipo(tipo), documento, atributo, valor);
    QVERIFY2(!r.vazio, "the item would be left out of the saved list");
    QCOMPARE(r.relido.attribute(atributo), valor);
}

void TestItensVazios::blank_items_are_left_out_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("atributo");
    QTest::addColumn<QString>("valor");
    for (int t = kBem; t <= kPaisAR; ++t)
        QTest::addRow("%s as created", kNomes[t]) << t << QString() << QString();
    // What reads as nothing typed: blanks in a rural text, country 0, only a
    // location chosen.
    QTest::newRow("BemAR blank description") << int(kBemAR) << QStringLiteral("Discriminacao") << QStringLiteral("  ");
    QTest::newRow("DividaAR blank description") << int(kDividaAR) << QStringLiteral("Discriminacao")
                                                << QStringLiteral(" ");
    QTest::newRow("IdAR blank name") << int(kImovelAR) << QStringLiteral("NomeImovel") << QStringLiteral("   ");
    QTest::newRow("RDAR exterior country 000") << int(kPaisAR) << QStringLiteral("CodigoPais") << QStringLiteral("000");
    QTest::newRow("Bem only abroad chosen") << int(kBem) << QStringLiteral("Localizacao") << QStringLiteral("1");
}

void TestItensVazios::blank_items_are_left_out()
{
    QFETCH(int, tipo);
    QFETCH(QString, atributo);
    QFETCH(QString, valor);
    QDomDocument documento;
    QVERIFY(umCampo(Tipo(tipo), documento, atributo, valor).vazio);
}

VAXO_REGISTRAR_TESTE(TestItensVazios)
#include "TestItensVazios.moc"
