#pragma once

#include "IDialogosArquivo.h"

#include <QQueue>
#include <QStringList>

// The file dialogs of the window tests: each dialog takes the next answer
// given in advance (an empty one, or none, is a cancel) and records its title.
//
//     arquivos->proximoArquivo(dir.filePath("x.F2O"));
class DialogosArquivoRoteiro : public IDialogosArquivo {
public:
    void proximoArquivo(const QString& caminho) { respostas_.enqueue({caminho}); }
    void proximosArquivos(const QStringList& caminhos) { respostas_.enqueue(caminhos); }
    void cancelar() { respostas_.enqueue({}); }

    QStringList abrirArquivos(const QString& titulo, const QString&, const QString&, const QString&) override
    {
        return proxima(titulo);
    }
    QString abrirArquivo(const QString& titulo, const QString&, const QString&) override
    {
        return proxima(titulo).value(0);
    }
    QString escolherPasta(const QString& titulo, const QString&) override { return proxima(titulo).value(0); }
    QString salvarComo(const QString& titulo, const QString&, const QString&) override
    {
        return proxima(titulo).value(0);
    }

    const QStringList& titulos() const { return titulos_; }

private:
    QStringList proxima(const QString& titulo)
    {
        titulos_.append(titulo);
        return respostas_.isEmpty() ? QStringList() : respostas_.dequeue();
    }

    QQueue<QStringList> respostas_;
    QStringList titulos_;
};
