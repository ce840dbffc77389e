/*
 * Keeps the file-dialog service in one static slot. servico() creates the Qt dialogs on first use
 * unless definirServico set another. Passing null brings the Qt dialogs back on the next use. Each
 * dialog opens over the active window.
 */
#include "DialogosArquivoQt.h"

#include <QApplication>
#include <QFileDialog>

namespace {

std::shared_ptr<IDialogosArquivo>& servicoAtual()
{
    static std::shared_ptr<IDialogosArquivo> servico;
    return servico;
}

} // namespace

void IDialogosArquivo::definirServico(std::shared_ptr<IDialogosArquivo> servico)
{
    servicoAtual() = std::move(servico);
}

IDialogosArquivo& IDialogosArquivo::servico()
{
    if (!servicoAtual())
        servicoAtual() = std::make_shared<DialogosArquivoQt>();
    return *servicoAtual();
}

QStringList DialogosArquivoQt::abrirArquivos(const QString& titulo, const QString& pasta, const QString& filtros,
                                             const QString& rotuloBotao)
{
    QFileDialog dialogo(QApplication::activeWindow(), titulo, pasta, filtros);
    // ExistingFiles lets the user pick several files, all of which must already exist.
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // An empty label keeps Qt's own label for the accept button.
    if (!rotuloBotao.isEmpty())
        dialogo.setLabelText(QFileDialog::Accept, rotuloBotao);
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    // Cancelling gives an empty list.
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles() : QStringList();
}

QString DialogosArquivoQt::abrirArquivo(const QString& titulo, const QString& pasta, const QString& filtros)
{
    // The static helpers below return an empty string when cancelled.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, pasta, filtros);
}

QString DialogosArquivoQt::escolherPasta(const QString& titulo, const QString& pasta)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, pasta);
}

QString DialogosArquivoQt::salvarComo(const QString& titulo, const QString& arquivo, const QString& filtros)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, arquivo, filtros);
}
