/*
 * Checks that RepositorioConjugeXML works through a RepositorioContribuinteXML rather than on its
 * own. The spouse it returns is the cached taxpayer's own member, saving writes a Conjuge element
 * inside Contribuinte, and a fresh pair of repositories reads it back. init rebuilds the fake
 * store and the taxpayer repository before each test. The failure tests capture the
 * ERepositorioXMLError text through mensagemDe.
 */
#include "RegistroTestes.h"

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include "model/CadastroConjuges.h"
#include "store/DocumentoXML.h"
#include "store/RepositorioConjugeXML.h"
#include "store/RepositorioContribuinteXML.h"

#include <QTest>
#include <functional>

namespace {

const QString kCPF = QStringLiteral("11144477735");

IdDeclaracao identidade(const QString& cpf = kCPF)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    return id;
}

// Returns the exception's text, or an empty string when nothing throws, so a missing failure also
// fails the comparison.
QString mensagemDe(const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const ERepositorioXMLError& e) {
        return e.mensagem();
    }
    return QString();
}

} // namespace

class TestRepositorioConjugeXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void spouse_is_the_one_of_the_cached_taxpayer();
    void saving_the_spouse_writes_the_taxpayer_element();
    void spouse_read_back_through_a_fresh_taxpayer_repository();
    void failure_to_retrieve_has_its_own_text();
    void failure_to_save_has_its_own_text();

private:
    std::unique_ptr<RepositorioVAXOFalso> store_;
    std::unique_ptr<RepositorioContribuinteXML> contribuintes_;
};

void TestRepositorioConjugeXML::init()
{
    // The taxpayer repository is built over store_, so it is destroyed before store_ is replaced.
    contribuintes_.reset();
    store_ = std::make_unique<RepositorioVAXOFalso>();
    store_->existentes = {kCPF};
    contribuintes_ = std::make_unique<RepositorioContribuinteXML>(*store_);
}

void TestRepositorioConjugeXML::spouse_is_the_one_of_the_cached_taxpayer()
{
    RepositorioConjugeXML repositorio(*contribuintes_);
    Conjuge& conjuge = repositorio.recuperar(identidade());
    // Same address: the spouse is the member of the taxpayer cached by contribuintes_, not a copy.
    QCOMPARE(&conjuge, &contribuintes_->recuperar(identidade()).getConjuge());
    QCOMPARE(conjuge.getEhSimplificada(), kFlagNaoRespondido);
}

void TestRepositorioConjugeXML::saving_the_spouse_writes_the_taxpayer_element()
{
    RepositorioConjugeXML repositorio(*contribuintes_);
    CadastroConjuges cadastro(repositorio);
    Conjuge& conjuge = cadastro.recuperar(identidade());
    conjuge.setBaseCalculo(10000.0);
    conjuge.setEhSimplificada(kFlagSim);
    cadastro.salvar(identidade());

    QCOMPARE(store_->gravacoesDeclaracao, 1);
    const QDomElement contribuinte =
        DocumentoXML::filho(store_->getDocDeclaracao().documentElement(), QStringLiteral("Contribuinte"));
    const QDomElement elemento = DocumentoXML::filho(contribuinte, QStringLiteral("Conjuge"));
    QCOMPARE(elemento.attribute("BaseCalculo"), QStringLiteral("10000"));
    QCOMPARE(elemento.attribute("EhSimplificada"), QStringLiteral("S"));
}

void TestRepositorioConjugeXML::spouse_read_back_through_a_fresh_taxpayer_repository()
{
    {
        RepositorioConjugeXML repositorio(*contribuintes_);
        // The change goes straight into the cached taxpayer's spouse, and salvar writes it.
        repositorio.recuperar(identidade()).setCPF(QStringLiteral("52998224725"));
        repositorio.salvar(identidade());
    }
    RepositorioContribuinteXML outroContribuinte(*store_);
    RepositorioConjugeXML outro(outroContribuinte);
    // A new taxpayer repository over the same store reads the spouse back from the document.
    QCOMPARE(outro.recuperar(identidade()).getCPF(), QStringLiteral("52998224725"));
}

void TestRepositorioConjugeXML::failure_to_retrieve_has_its_own_text()
{
    RepositorioConjugeXML repositorio(*contribuintes_);
    // This CPF is not in existentes, so retrieving fails and the spouse repository reports its own
    // text.
    QCOMPARE(mensagemDe([&] { repositorio.recuperar(identidade(QStringLiteral("00000000191"))); }),
             QStringLiteral("Repositório XML - Erro recuperando repositório Conjuge!"));
}

void TestRepositorioConjugeXML::failure_to_save_has_its_own_text()
{
    RepositorioConjugeXML repositorio(*contribuintes_);
    // salvar with no recuperar before it fails, reported with the spouse repository's text.
    QCOMPARE(mensagemDe([&] { repositorio.salvar(identidade()); }),
             QStringLiteral("Repositório XML - Erro salvando repositório Conjuge!"));
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestRepositorioConjugeXML)
#include "TestRepositorioConjugeXML.moc"
