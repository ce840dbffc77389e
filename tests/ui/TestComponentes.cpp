#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "JanelaAjuda.h"
#include "TVAXONavigator.h"
#include "dialogos/TfrListaId.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

namespace {

IdDeclaracaoPtr identidade(const QString& cpf, const QString& nome)
{
    auto id = std::make_shared<IdDeclaracao>();
    id->setCPF(cpf);
    id->setIdDeclaracao(cpf);
    id->setNome(nome);
    return id;
}

QStringList coluna(QTreeWidget* lista, int c)
{
    QStringList textos;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        textos.append(lista->topLevelItem(i)->text(c));
    return textos;
}

} // namespace

class TestComponentes : public QObject {
    Q_OBJECT

private slots:
    void the_navigator_shows_the_buttons_asked_and_answers_the_keyboard()
    {
        QWidget pai;
        auto* barra = new TVAXONavigator(&pai);
        barra->setVisibleButtons(TVAXONavigator::kBotoesFicha);
        barra->setHints({QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"), QStringLiteral("Próximo bem"),
                         QStringLiteral("Último bem"), QStringLiteral("Novo bem"), QStringLiteral("Excluir bem")});
        pai.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pai));
        QVERIFY(barra->botao(TVAXONavigator::nbDelete)->isVisible());
        QVERIFY(!barra->botao(TVAXONavigator::nbEdit)->isVisible());
        QCOMPARE(barra->botao(TVAXONavigator::nbInsert)->accessibleName(), QStringLiteral("Novo bem"));
        QCOMPARE(barra->botao(TVAXONavigator::nbRefresh)->toolTip(), QStringLiteral("Atualizar"));

        QSignalSpy primeiro(barra, &TVAXONavigator::beforeBtnFirst);
        QSignalSpy proximo(barra, &TVAXONavigator::beforeBtnNext);
        QSignalSpy excluir(barra, &TVAXONavigator::beforeBtnDelete);
        QTest::mouseClick(barra->botao(TVAXONavigator::nbNext), Qt::LeftButton);
        QCOMPARE(proximo.count(), 1);

        // From "next", Left twice reaches "first" and stops there.
        QTest::keyClick(barra, Qt::Key_Left);
        QTest::keyClick(barra, Qt::Key_Left);
        QTest::keyClick(barra, Qt::Key_Left);
        QTest::keyClick(barra, Qt::Key_Space);
        QCOMPARE(primeiro.count(), 1);
        // Right stops at the last visible button, "delete".
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(barra, Qt::Key_Right);
        QTest::keyClick(barra, Qt::Key_Space);
        QCOMPARE(excluir.count(), 1);

        barra->somenteIncluir();
        QVERIFY(!barra->botao(TVAXONavigator::nbFirst)->isEnabled());
        QVERIFY(barra->botao(TVAXONavigator::nbInsert)->isEnabled());
        barra->setEnabled(false);
        QVERIFY(!barra->botao(TVAXONavigator::nbInsert)->isEnabled());
    }

    void a_list_of_files_keeps_the_cpf_order_until_a_header_is_clicked()
    {
        JanelaTeste t;
        TfrListaId lista;
        lista.ativar(nullptr, nullptr);
        QVERIFY(!t.ini->getOrdPorCPF());
        QVERIFY(!t.ini->getOrdDescendente());
        lista.preencherLista({identidade(QStringLiteral("52998224725"), QStringLiteral("ALICE")),
                              identidade(QStringLiteral("11144477735"), QStringLiteral("CARLA")),
                              identidade(QStringLiteral("39053344705"), QStringLiteral("BRUNO"))});
        QCOMPARE(coluna(lista.lista(), 0), (QStringList{QStringLiteral("111.444.777-35"), QStringLiteral("390.533.447-05"),
                                                         QStringLiteral("529.982.247-25")}));
        // "Nome" is already current: the first click on it sorts descending.
        QHeaderView* cabecalho = lista.lista()->header();
        emit cabecalho->sectionClicked(1);
        QCOMPARE(coluna(lista.lista(), 1), (QStringList{QStringLiteral("CARLA"), QStringLiteral("BRUNO"),
                                                         QStringLiteral("ALICE")}));
        QVERIFY(t.ini->getOrdDescendente());
    }

    void each_help_print_item_prints_its_own_part_of_the_help_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("outroTitulo");
        QTest::newRow("instructions") << "acaoImprimirAjudaInstrucoes" << "instrucoes" << "Instruções de preenchimento"
                                      << "Como fazer para...";
        QTest::newRow("how to") << "acaoImprimirAjudaComoFazer" << "comofazer" << "Como fazer para..."
                                << "Perguntas mais freqüentes";
        QTest::newRow("questions") << "acaoImprimirAjudaPerguntas" << "perguntas" << "Perguntas mais freqüentes"
                                   << "Instruções de preenchimento";
    }

    void each_help_print_item_prints_its_own_part_of_the_help()
    {
        QFETCH(QString, acao);
        QFETCH(QString, secao);
        QFETCH(QString, titulo);
        QFETCH(QString, outroTitulo);
        QTextDocument documento;
        documento.setHtml(JanelaAjuda::textoSecao(secao));
        const QString texto = documento.toPlainText();
        QVERIFY2(texto.startsWith(titulo), qPrintable(texto.left(80)));
        QVERIFY(!texto.contains(outroTitulo));
        QVERIFY(texto.size() > titulo.size() + 40);
        QVERIFY(JanelaAjuda::textoSecao(QString()).contains(outroTitulo));

        // The menu item opens the printer's dialog; cancelling it prints nothing.
        JanelaTeste t;
        RespondedorModal modal;
        modal.quando(QStringLiteral("dialogoImprimirAjuda"), [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
        t.acao(qPrintable(acao))->trigger();
        QVERIFY(modal.concluido());
        QCOMPARE(t.mensagens->mensagens().size(), 0);
    }
};

VAXO_REGISTRAR_TESTE(TestComponentes)
#include "TestComponentes.moc"
