#include "JanelaAjuda.h"

#include "RecursosJanelas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

JanelaAjuda::JanelaAjuda(QWidget* pai) : QDialog(pai)
{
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
    texto_->setOpenExternalLinks(true);
    texto_->setSource(QUrl(QStringLiteral("qrc:/ajuda/ajuda.html")));
    disposicao->addWidget(texto_, 1);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    fechar->setObjectName(QStringLiteral("botaoFechar"));
    disposicao->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(botaoBuscar, &QPushButton::clicked, this, &JanelaAjuda::buscar);
    connect(busca_, &QLineEdit::returnPressed, this, &JanelaAjuda::buscar);
}

QString JanelaAjuda::secao(int contextoAjuda)
{
    switch (contextoAjuda) {
    case 502: return QStringLiteral("instrucoes");
    case 15501: case 11505: case 11509: case 15511: return QStringLiteral("comofazer");
    case 16503: return QStringLiteral("perguntas");
    case 503: return QStringLiteral("programas");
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
    janela->texto_->scrollToAnchor(secao);
    janela->show();
    janela->raise();
    janela->activateWindow();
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
