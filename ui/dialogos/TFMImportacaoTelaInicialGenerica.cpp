/*
 * Builds the first screen of a generic import from the texts the caller passes. The help button
 * and F1 open the same help section. The selection button hides the dialog, runs the caller's
 * callback and accepts once that callback returns. Because the dialog is hidden first, any screens
 * the callback opens do not sit over this one.
 */
#include "TFMImportacaoTelaInicialGenerica.h"

#include "ui_TFMImportacaoTelaInicialGenerica.h"

#include "JanelaAjuda.h"

#include <QShortcut>

TFMImportacaoTelaInicialGenerica::TFMImportacaoTelaInicialGenerica(const Textos& textos,
                                                                   std::function<void()> aoSelecionar, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TFMImportacaoTelaInicialGenerica>()),
      aoSelecionar_(std::move(aoSelecionar))
{
    ui_->setupUi(this);
    setWindowTitle(textos.titulo);
    ui_->rotuloCabecalho->setText(textos.cabecalho);
    // The sibling programs' texts break their lines with a carriage return.
    QString explicacao = textos.explicacao;
    // The pairs are replaced first so that each becomes one newline. Replacing lone carriage
    // returns first would turn every \r\n into two line breaks.
    ui_->rotuloExplicacao->setText(explicacao.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    ui_->rotuloFechar->setText(textos.fechar);
    // Each button is told by the sentence beside it.
    ui_->botaoSelecao->setAccessibleDescription(ui_->rotuloSelecao->text());
    ui_->botaoFechar->setAccessibleDescription(textos.fechar);
    ui_->botaoAjuda->setAccessibleDescription(ui_->rotuloAjuda->text());
    // The width is fixed at 520 and the height comes from the layout's hint, read after the texts
    // are set.
    resize(520, sizeHint().height());

    const QString secao = textos.secaoAjuda;
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this, secao] { JanelaAjuda::mostrarSecao(secao, this); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this, secao] { JanelaAjuda::mostrarSecao(secao, this); });
    connect(ui_->botaoFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->botaoSelecao, &QPushButton::clicked, this, [this] {
        hide();
        if (aoSelecionar_)
            aoSelecionar_();
        accept();
    });
}

TFMImportacaoTelaInicialGenerica::~TFMImportacaoTelaInicialGenerica() = default;
