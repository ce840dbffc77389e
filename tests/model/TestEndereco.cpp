/*
 * Qt Test cases for an address: the items its check reports, how the address type and CEP are
 * stored, the email-contact flag, and the single-field validators. descrever renders each item as
 * kind|field|message. resultado runs a validator and turns what it raises into "erro:" or "aviso:"
 * followed by the message, or into an empty string when nothing is raised. The UF and foreign-code
 * lookups depend on the tables loaded in initTestCase. The expected lines are kept as constants
 * because several rows share them.
 */
#include "RegistroTestes.h"

#include "core/Evaxo.h"
#include "core/Excecao.h"
#include "model/Endereco.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>
#include <functional>

namespace {

// Prefixes each item with "erro|" or "aviso|" so that a change of kind also fails the comparison.
QStringList descrever(const ListaPendencias& lista)
{
    QStringList linhas;
    for (const Pendencia& p : lista)
        linhas << (p.isErro() ? QStringLiteral("erro|") : QStringLiteral("aviso|")) + p.getCampo() + u'|'
                + p.getMensagem();
    return linhas;
}

// EErroVaxo is tried before EAvisoVaxo, and any other exception escapes. An empty result means the
// value was accepted.
QString resultado(const std::function<void()>& validar)
{
    try {
        validar();
    } catch (const EErroVaxo& e) {
        return QStringLiteral("erro:") + e.mensagem();
    } catch (const EAvisoVaxo& e) {
        return QStringLiteral("aviso:") + e.mensagem();
    }
    return QString();
}

// These texts must match the model exactly, including accents and the final period on the
// foreign-code message.
const QString kEnderecoInvalido = QStringLiteral("erro|Nome do Logradouro|Endereço inválido");
const QString kUFInvalida = QStringLiteral("erro|UF|UF em branco ou sigla inválida");
const QString kCEPInvalido = QStringLiteral("erro|CEP|CEP inválido. Informe-o com oito dígitos numéricos");
const QString kSemMunicipio = QStringLiteral("erro|Município|Endereço inválido. Falta nome do município");
const QString kCodigoExteriorInvalido = QStringLiteral("erro|Cod. EX|Código exterior em branco ou inválido.");

} // namespace

class TestEndereco : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pending_items_of_the_address_data();
    void pending_items_of_the_address();
    void items_carry_the_taxpayer_ficha_name();
    void address_kind_other_than_abroad_is_brazil_data();
    void address_kind_other_than_abroad_is_brazil();
    void postal_code_is_cut_by_the_kind_of_address_data();
    void postal_code_is_cut_by_the_kind_of_address();
    void contact_by_email_is_never_stored_and_asking_for_it_is_refused();
    void validating_setters_data();
    void validating_setters();

private:
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestEndereco::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestEndereco::pending_items_of_the_address_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("logradouro");
    QTest::addColumn<QString>("complemento");
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("codigoExterior");
    QTest::addColumn<QStringList>("itens");

    const int brasil = Endereco::kNoBrasil;
    const int exterior = Endereco::kNoExterior;

    QTest::newRow("complete address in Brazil")
        << brasil << "Rua da Aurora" << "" << "PE" << "50050000" << "Recife" << "" << QStringList();
    // A street made only of blanks counts as missing.
    QTest::newRow("street and complement blank")
        << brasil << "   " << "" << "PE" << "50050000" << "Recife" << "" << QStringList{kEnderecoInvalido};
    // A complement alone satisfies the street check.
    QTest::newRow("complement alone is enough")
        << brasil << "" << "Bloco B" << "PE" << "50050000" << "Recife" << "" << QStringList();
    QTest::newRow("UF absent from the table")
        << brasil << "Rua" << "" << "XX" << "50050000" << "Recife" << "" << QStringList{kUFInvalida};
    // The UF lookup is case-sensitive, so "pe" fails where "PE" passes.
    QTest::newRow("UF in lower case is absent from the table")
        << brasil << "Rua" << "" << "pe" << "50050000" << "Recife" << "" << QStringList{kUFInvalida};
    QTest::newRow("CEP of seven characters")
        << brasil << "Rua" << "" << "PE" << "5005000" << "Recife" << "" << QStringList{kCEPInvalido};
    QTest::newRow("blank city") << brasil << "Rua" << "" << "PE" << "50050000" << "  " << ""
                                << QStringList{kSemMunicipio};
    // An empty address in Brazil gives four errors, in the order street, UF, CEP, city.
    QTest::newRow("empty address in Brazil")
        << brasil << "" << "" << "" << "" << "" << ""
        << QStringList{kEnderecoInvalido, kUFInvalida, kCEPInvalido, kSemMunicipio};
    // Abroad there is no UF or CEP check; instead a foreign code from the table is required, so
    // 001 passes and 998 fails.
    QTest::newRow("abroad with no CEP and no UF")
        << exterior << "5th Avenue" << "" << "" << "" << "New York, EUA" << "001" << QStringList();
    QTest::newRow("abroad with an unknown representation")
        << exterior << "5th Avenue" << "" << "" << "" << "New York, EUA" << "998"
        << QStringList{kCodigoExteriorInvalido};
    // An empty foreign address gives its errors in the order street, foreign code, city.
    QTest::newRow("empty address abroad")
        << exterior << "" << "" << "" << "" << "" << ""
        << QStringList{kEnderecoInvalido, kCodigoExteriorInvalido, kSemMunicipio};
}

void TestEndereco::pending_items_of_the_address()
{
    QFETCH(int, tipo);
    QFETCH(QString, logradouro);
    QFETCH(QString, complemento);
    QFETCH(QString, uf);
    QFETCH(QString, cep);
    QFETCH(QString, cidade);
    QFETCH(QString, codigoExterior);
    QFETCH(QStringList, itens);

    Endereco e;
    // The type is set first because setCEP cuts its value according to the type in place at that
    // moment.
    e.setTipoEndereco(tipo);
    e.setLogradouro(logradouro);
    e.setComplemento(complemento);
    // The UF is wrapped in an ElementoTabela, so the lookup happens in the check and not here.
    e.setUF(ElementoTabela(uf));
    e.setCEP(cep);
    e.setCidade(cidade);
    e.setCodigoExterior(codigoExterior);

    ListaPendencias lista;
    e.verificarPendencias(lista);
    QCOMPARE(descrever(lista), itens);
}

void TestEndereco::items_carry_the_taxpayer_ficha_name()
{
    ListaPendencias lista;
    // A default address gives the same four items as an empty address in Brazil, all in the
    // taxpayer ficha with number 0.
    Endereco().verificarPendencias(lista);
    QCOMPARE(lista.size(), size_t(4));
    for (const Pendencia& p : lista) {
        QCOMPARE(p.getFicha(), QStringLiteral("Identificação do Contribuinte"));
        QCOMPARE(p.getNumero(), 0);
    }
}

void TestEndereco::address_kind_other_than_abroad_is_brazil_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("guardado");
    QTest::newRow("in Brazil") << 0 << 0;
    QTest::newRow("abroad") << 1 << 1;
    // Any value other than 1 is stored as 0; for example, 2 becomes 0 and -1 becomes 0.
    QTest::newRow("above 1") << 2 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestEndereco::address_kind_other_than_abroad_is_brazil()
{
    QFETCH(int, tipo);
    QFETCH(int, guardado);
    Endereco e;
    // The type is preset to abroad, so a stored 0 proves the setter replaced it rather than
    // keeping a default.
    e.setTipoEndereco(Endereco::kNoExterior);
    e.setTipoEndereco(tipo);
    QCOMPARE(e.getTipoEndereco(), guardado);
}

void TestEndereco::postal_code_is_cut_by_the_kind_of_address_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QString>("guardado");
    // In Brazil the CEP is cut to eight characters, so "12345-6789" becomes "12345-67".
    QTest::newRow("ten characters in Brazil") << Endereco::kNoBrasil << "12345-6789" << "12345-67";
    QTest::newRow("eight digits in Brazil") << Endereco::kNoBrasil << "50050000" << "50050000";
    QTest::newRow("ten characters abroad") << Endereco::kNoExterior << "12345-6789" << "12345-6789";
    // Abroad the cut is at thirteen characters, so fifteen letters keep A through M.
    QTest::newRow("fifteen characters abroad") << Endereco::kNoExterior << "ABCDEFGHIJKLMNO" << "ABCDEFGHIJKLM";
}

void TestEndereco::postal_code_is_cut_by_the_kind_of_address()
{
    QFETCH(int, tipo);
    QFETCH(QString, cep);
    QFETCH(QString, guardado);
    Endereco e;
    e.setTipoEndereco(tipo);
    e.setCEP(cep);
    QCOMPARE(e.getCEP(), guardado);
}

void TestEndereco::contact_by_email_is_never_stored_and_asking_for_it_is_refused()
{
    Endereco e;
    // False is accepted, while true raises EChamadaInvalida and leaves the stored flag false.
    e.setContactarViaEmail(false);
    QCOMPARE(e.getContactarViaEmail(), false);
    QVERIFY_THROWS_EXCEPTION(EChamadaInvalida, e.setContactarViaEmail(true));
    QCOMPARE(e.getContactarViaEmail(), false);
}

void TestEndereco::validating_setters_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");

    const int brasil = Endereco::kNoBrasil;
    const int exterior = Endereco::kNoExterior;
    QTest::newRow("CEP of eight digits") << brasil << "CEP" << "50050000" << "";
    QTest::newRow("short CEP is an error")
        << brasil << "CEP" << "500" << "erro:CEP inválido. Informe-o com oito dígitos numéricos";
    // In Brazil an area code needs two digits: a single digit warns about length, and a
    // non-numeric code warns that it is invalid.
    QTest::newRow("area code of two digits") << brasil << "DDDFone" << "81" << "";
    QTest::newRow("area code of one digit is a warning")
        << brasil << "DDDFone" << "8" << "aviso:O campo DDD deve ter 2 dígitos";
    QTest::newRow("area code not a number is a warning") << brasil << "DDDFax" << "ab" << "aviso:DDD inválido";
    // Abroad the same validators check an international code. Four digits pass, while five digits
    // or a non-numeric code give warnings.
    QTest::newRow("international code of four digits abroad") << exterior << "DDDFone" << "1234" << "";
    QTest::newRow("international code of five digits abroad is a warning")
        << exterior << "DDDFax" << "12345" << "aviso:O campo DDI deve ter 2 dígitos";
    QTest::newRow("international code not a number is a warning")
        << exterior << "DDDFone" << "x" << "aviso:DDI inválido.";
    QTest::newRow("UF in the table") << brasil << "UF" << "SP" << "";
    QTest::newRow("UF absent from the table is an error") << brasil << "UF" << "ZZ"
                                                          << "erro:UF em branco ou sigla inválida";
    QTest::newRow("representation in the table") << exterior << "CodigoExterior" << "150" << "";
    QTest::newRow("representation absent from the table is an error")
        << exterior << "CodigoExterior" << "" << "erro:Código exterior em branco ou inválido.";
}

void TestEndereco::validating_setters()
{
    QFETCH(int, tipo);
    QFETCH(QString, operacao);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);

    Endereco e;
    // The type decides whether the phone validators apply the domestic or the international rule.
    e.setTipoEndereco(tipo);
    // The lambda captures by reference so it sees this row's address and value; any operation name
    // not listed falls through to the foreign-code validator.
    const std::function<void()> validar = [&] {
        if (operacao == u"CEP")
            Endereco::validarCEP(valor);
        else if (operacao == u"DDDFone")
            e.validarDDDFone(valor);
        else if (operacao == u"DDDFax")
            e.validarDDDFax(valor);
        else if (operacao == u"UF")
            Endereco::validarUF(valor);
        else
            Endereco::validarCodigoExterior(valor);
    };
    QCOMPARE(resultado(validar), esperado);
}

VAXO_REGISTRAR_TESTE(TestEndereco)
#include "TestEndereco.moc"
