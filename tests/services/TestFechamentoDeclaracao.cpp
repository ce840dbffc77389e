/*
 * Checks that fecharDeclaracao empties the asset, rural-asset and capital-gain property lists a
 * caller still holds, and that fetching them afterwards reloads the saved contents from disk. One
 * declaration is created and saved. It then gets three assets, one Brazil rural asset and one
 * property, each saved through its own demonstrative, before the lists are fetched and counted.
 */
#include "RegistroTestes.h"

#include "DeclaracaoGrande.h"

#include "model/BemAR.h"
#include "model/BemImovelGanhoCapital.h"
#include "model/CadastroAtividadeRural.h"
#include "model/CadastroGanhosCapital.h"
#include "model/ColecaoBemGanhoCapital.h"
#include "model/LadoAR.h"
#include "services/FabricaVAXO.h"

#include <QTemporaryDir>
#include <QTest>

// Closing a declaration lets go of every list read for it, of the
// declaration file and of both demonstratives, at once: the lists a caller
// still holds are empty, and the next opening reads them from the files.
class TestFechamentoDeclaracao : public QObject {
    Q_OBJECT

private slots:
    void closing_lets_the_lists_go_and_the_next_opening_reads_them_again();
};

void TestFechamentoDeclaracao::closing_lets_the_lists_go_and_the_next_opening_reads_them_again()
{
    QTemporaryDir dir;
    const auto fachada = FabricaVAXO::criarFachada(dir.path() + u'/', qEnvironmentVariable("VAXO_DADOS_TESTE"));
    IdDeclaracao id;
    id.setCPF(QStringLiteral("11144477735"));
    id.setIdDeclaracao(id.getCPF());
    id.setNome(QStringLiteral("Ana Souza"));
    id.setCompleta(true);
    // Recovering and then saving the new identity registers the declaration before any list is
    // written for it.
    fachada->recuperarDeclaracao(id);
    fachada->salvarDeclaracao(id);

    preencherBens(*fachada, id, 3, 1);
    CadastroBensAR& bensAR = fachada->atividadeRural().bens();
    auto bemAR = std::make_unique<BemAR>();
    bemAR->setCodigo(QStringLiteral("01"));
    bemAR->setValorAnoAtual(500);
    bensAR.incluir(id, std::move(bemAR), LadoAR::kBrasil);
    bensAR.salvar(id, LadoAR::kBrasil);
    auto imovel = std::make_unique<BemImovelGanhoCapital>();
    imovel->setDescricaoBem(QStringLiteral("Sala comercial"));
    fachada->ganhosCapital().incluirBemImovel(id, std::move(imovel));
    fachada->ganhosCapital().gravarBensImoveis(id);

    // These handles are kept across the close. Their counts dropping to zero shows that the close
    // cleared these very lists, rather than leaving them and handing out new ones.
    const auto bens = fachada->recuperarBens(id, 0);
    const auto rurais = bensAR.recuperar(id, LadoAR::kBrasil);
    const auto imoveis = fachada->ganhosCapital().getBensImoveis(id);
    QCOMPARE(bens->quantidade(), 3);
    QCOMPARE(rurais->quantidade(), 1);
    QCOMPARE(imoveis->quantidade(), 1);

    fachada->fecharDeclaracao();
    QCOMPARE(bens->quantidade(), 0);
    QCOMPARE(rurais->quantidade(), 0);
    QCOMPARE(imoveis->quantidade(), 0);

    // Each fetch after the close returns a list read again from the files, with its saved values
    // intact.
    QCOMPARE(fachada->recuperarBens(id, 0)->quantidade(), 3);
    QCOMPARE(fachada->recuperarBens(id, 0)->primeiro()->getValorAnoAnterior(), 1.0);
    QCOMPARE(bensAR.recuperar(id, LadoAR::kBrasil)->quantidade(), 1);
    QCOMPARE(fachada->ganhosCapital().getBensImoveis(id)->quantidade(), 1);
    QCOMPARE(fachada->ganhosCapital().getBensImoveis(id)->item(0)->getDescricaoBem(), QStringLiteral("Sala comercial"));
}

VAXO_REGISTRAR_TESTE(TestFechamentoDeclaracao)

#include "TestFechamentoDeclaracao.moc"
