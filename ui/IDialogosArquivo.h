#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// The file dialogs of the program, behind one interface so that tests answer
// them from a script. An empty answer means the user cancelled.
class IDialogosArquivo {
public:
    virtual ~IDialogosArquivo() = default;

    // Several files to read; `filtros` as Qt writes them ("Declarações (*.F2O *.F2R)").
    virtual QStringList abrirArquivos(const QString& titulo, const QString& pasta, const QString& filtros,
                                      const QString& rotuloBotao) = 0;
    virtual QString abrirArquivo(const QString& titulo, const QString& pasta, const QString& filtros) = 0;
    virtual QString escolherPasta(const QString& titulo, const QString& pasta) = 0;
    virtual QString salvarComo(const QString& titulo, const QString& arquivo, const QString& filtros) = 0;

    // The service the windows use: the Qt dialogs unless one was given.
    static void definirServico(std::shared_ptr<IDialogosArquivo> servico);
    static IDialogosArquivo& servico();
};
