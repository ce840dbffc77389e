/*
 * Implements IDialogosArquivo with QFileDialog. Several-file opening builds its own dialog; the
 * other three use QFileDialog's static helpers.
 */
#pragma once

#include "IDialogosArquivo.h"

// The file dialogs as QFileDialog shows them, over the active window.
class DialogosArquivoQt : public IDialogosArquivo {
public:
    QStringList abrirArquivos(const QString& titulo, const QString& pasta, const QString& filtros,
                              const QString& rotuloBotao) override;
    QString abrirArquivo(const QString& titulo, const QString& pasta, const QString& filtros) override;
    QString escolherPasta(const QString& titulo, const QString& pasta) override;
    QString salvarComo(const QString& titulo, const QString& arquivo, const QString& filtros) override;
};
