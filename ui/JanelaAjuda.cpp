/*
 * Shows the program's help page from the resources in a browser with keyword search. One window is
 * kept at a time. mostrar maps a help context to a section through secao, and mostrarSecao scrolls
 * the window to that anchor. textoSecao cuts one section out of the same page for imprimirSecao.
 * ligarTeclaAjuda wires F1 and the title bar's help button of any dialog to mostrar.
 */
#include "JanelaAjuda.h"

#include "RecursosJanelas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QShortcut>
#include <QWhatsThis>
#include <QTextDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

JanelaAjuda::JanelaAjuda(QWidget* pai) : QDialog(pai)
{
    // Must come before setSource, since the qrc page is only reachable once the resources are
    // registered.
    iniciarRecursosJanelas();
    setObjectName(QStringLiteral("JanelaAjuda"));
    setWindowTitle(QStringLiteral("Ajuda do VAXO2003"));
    resize(640, 520);
    auto* disposicao = new QVBoxLayout(this);
    auto* linhaBusca = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("&Busca por palavra-chave:"), this);
    busca_ = new QLineEdit(this);
    busca_->setObjectName(QStringLiteral("editBusca"));
    rotulo->setBuddy(busca_);
    auto* botaoBuscar = new QPushButton(QStringLiteral("B&uscar"), this);
    botaoBuscar->setObjectName(QStringLiteral("botaoBuscar"));
    linhaBusca->addWidget(rotulo);
    linhaBusca->addWidget(busca_, 1);
    linhaBusca->addWidget(botaoBuscar);
    disposicao->addLayout(linhaBusca);
    texto_ = new QTextBrowser(this);
    texto_->setObjectName(QStringLiteral("textoAjuda"));
    // Links to outside addresses open in the desktop browser rather than in this window.
    texto_->setOpenExternalLinks(true);
    texto_->setSource(QUrl(QStringLiteral("qrc:/ajuda/ajuda.html")));
    disposicao->addWidget(texto_, 1);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    fechar->setObjectName(QStringLiteral("botaoFechar"));
    disposicao->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Both the button and Enter in the box run the search.
    connect(botaoBuscar, &QPushButton::clicked, this, &JanelaAjuda::buscar);
    connect(busca_, &QLineEdit::returnPressed, this, &JanelaAjuda::buscar);
}

QString JanelaAjuda::secao(int contextoAjuda)
{
    // Only the listed contexts have a section of their own. Any other number falls to "conteudo".
    switch (contextoAjuda) {
    case 502: return QStringLiteral("instrucoes");
    case 15501: case 11505: case 11509: case 15511: return QStringLiteral("comofazer");
    case 16503: return QStringLiteral("perguntas");
    case 503: return QStringLiteral("programas");
    case 14010: case 14011: case 14012: case 14013: case 14003: return QStringLiteral("assistente");
    default: return QStringLiteral("conteudo");
    }
}

void JanelaAjuda::mostrar(int contextoAjuda, QWidget* pai)
{
    mostrarSecao(secao(contextoAjuda), pai);
}

void JanelaAjuda::mostrarSecao(const QString& secao, QWidget* pai, bool buscar)
{
    // One help window at a time, kept while the program runs.
    static QPointer<JanelaAjuda> janela;
    if (!janela) {
        janela = new JanelaAjuda(pai ? pai->window() : QApplication::activeWindow());
        janela->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Shown first: the text is laid out for the window's width, and only then
    // is the anchor's place known.
    janela->show();
    janela->raise();
    janela->activateWindow();
    janela->texto_->scrollToAnchor(secao);
    // buscar puts the cursor in the search box after scrolling.
    if (buscar)
        janela->busca_->setFocus();
}

void JanelaAjuda::buscar()
{
    const QString palavra = busca_->text().trimmed();
    if (palavra.isEmpty())
        return;
    // From the cursor on, then once more from the top.
    if (!texto_->find(palavra)) {
        texto_->moveCursor(QTextCursor::Start);
        texto_->find(palavra);
    }
}

QString JanelaAjuda::textoSecao(const QString& secao)
{
    // Needed here as well, since this can run before any help window is built.
    iniciarRecursosJanelas();
    QFile arquivo(QStringLiteral(":/ajuda/ajuda.html"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(arquivo.readAll());
    if (secao.isEmpty())
        return html;
    // A section starts at the heading that holds its anchor and ends where
    // the next heading of its level or above starts.
    const qsizetype ancora = html.indexOf(QStringLiteral("<a name=\"%1\">").arg(secao));
    if (ancora < 0)
        return {};
    const qsizetype inicio = html.lastIndexOf(QRegularExpression(QStringLiteral("<h[1-3]>")), ancora);
    // The search for the end starts at the anchor, so it finds the heading after the section's
    // own. With none, the section runs to the end of the page.
    const qsizetype fim = html.indexOf(QRegularExpression(QStringLiteral("<h[1-3]>")), ancora);
    const QString corpo = html.mid(inicio, fim < 0 ? -1 : fim - inicio);
    // The slice is wrapped in a page of its own that declares UTF-8.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>%1</body></html>").arg(corpo);
}

void JanelaAjuda::imprimirSecao(const QString& secao, QWidget* pai)
{
    const QString html = textoSecao(secao);
    // Nothing to print (no page, or no such section) means no dialog is shown.
    if (html.isEmpty())
        return;
    // A printer of its own, separate from the program's shared one.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QStringLiteral("Ajuda do VAXO2003"));
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("dialogoImprimirAjuda"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir o ajuda"));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    QTextDocument documento;
    documento.setHtml(html);
    documento.print(&impressora);
}

namespace {

// The title bar's help button puts the dialog in "what's this" mode; the
// program answers it with the help text instead.
class FiltroBotaoAjuda : public QObject {
public:
    // Parented to the dialog, so it is destroyed with it.
    FiltroBotaoAjuda(QDialog* dialogo, int contexto) : QObject(dialogo), contexto_(contexto) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::EnterWhatsThisMode) {
            // Leaves the what's-this mode before showing help, and returning true keeps the event
            // from the dialog.
            QWhatsThis::leaveWhatsThisMode();
            JanelaAjuda::mostrar(contexto_, qobject_cast<QWidget*>(objeto));
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    int contexto_;
};

} // namespace

void JanelaAjuda::ligarTeclaAjuda(QDialog* dialogo, int contextoAjuda)
{
    // The shortcut belongs to the dialog, so it only answers while that dialog has focus and dies
    // with it.
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F1), dialogo);
    QObject::connect(atalho, &QShortcut::activated, dialogo,
                     [dialogo, contextoAjuda] { mostrar(contextoAjuda, dialogo); });
    dialogo->installEventFilter(new FiltroBotaoAjuda(dialogo, contextoAjuda));
}
