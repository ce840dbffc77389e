/*
 * Checks the help reached from the fichas: every ficha class with a frame in either tree has a
 * help section, and the context-help action on an open ficha shows a help window whose topmost
 * text is that ficha's heading.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "ArvoreFichas.h"
#include "JanelaAjuda.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

// Depth first: a class is added once, however many nodes share it, and a node without a frame
// still has its children walked.
void classesDaArvore(const QList<NoFicha>& nos, QStringList& classes)
{
    for (const NoFicha& no : nos) {
        if (no.temFrame() && !classes.contains(no.classe))
            classes << no.classe;
        classesDaArvore(no.filhos, classes);
    }
}

} // namespace

// The help a taxpayer reaches from the fichas: a page for each ficha, and F1
// on a ficha opens its page.
class TestAjuda : public QObject {
    Q_OBJECT

private slots:
    void every_ficha_of_both_models_has_its_help_page()
    {
        QStringList classes;
        // Both trees feed one list, so a class found in both is checked only once.
        classesDaArvore(ArvoreFichas::raizes(true), classes);
        classesDaArvore(ArvoreFichas::raizes(false), classes);
        QStringList sem;
        for (const QString& classe : std::as_const(classes)) {
            if (JanelaAjuda::textoSecao(classe).isEmpty())
                sem << classe;
        }
        // On failure the message lists every class that has no help text.
        QVERIFY2(sem.isEmpty(), qPrintable(sem.join(u' ')));
    }

    void f1_on_a_ficha_opens_the_page_of_that_ficha()
    {
        JanelaTeste t;
        // The ficha needs an open declaration before the window can move to it.
        t.janela->abrirDeclaracao(t.criar(QStringLiteral("11144477735"), QStringLiteral("ANA SILVA"), true));
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("Bens e Direitos")));
        t.acao("acaoAjudaContexto")->trigger();
        auto* ajuda = t.janela->findChild<JanelaAjuda*>(QStringLiteral("JanelaAjuda"));
        QVERIFY(ajuda && ajuda->isVisible());
        auto* texto = ajuda->findChild<QTextBrowser*>(QStringLiteral("textoAjuda"));
        // The page's heading is at the top of the view.
        const QTextCursor cursor = texto->cursorForPosition(QPoint(4, 4));
        QVERIFY2(cursor.block().text().contains(QStringLiteral("Bens e Direitos")), qPrintable(cursor.block().text()));
        // Closed here so the window does not outlive the test's JanelaTeste.
        ajuda->close();
    }
};

VAXO_REGISTRAR_TESTE(TestAjuda)
#include "TestAjuda.moc"
