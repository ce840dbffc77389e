#pragma once

#include <QString>
#include <functional>

class DestinoImpressao;
class QPrinter;
class QPushButton;
class QWidget;

// The program's printer, set up by "Configurar impressora" (the system's
// page set-up) and used by every print; and the three ways a print window
// sends its work out: to the printer through the system's print dialog, to
// a preview (from which it can still be printed), or to a PDF file named in
// the file dialog.
class ImpressoraPrograma {
public:
    enum class Saida { Impressora, Visualizacao, Pdf };

    static QPrinter& impressora();
    // The system's page set-up over the program's printer.
    static void configurar(QWidget* pai);

    // Runs `trabalho` on the output chosen; false when the user cancelled a
    // dialog or nothing was drawn. A failure of the work is raised here, after
    // the preview (if any) is closed. `nome` is the PDF's suggested name.
    static bool executar(QWidget* pai, Saida saida, const QString& nome,
                         const std::function<void(DestinoImpressao&)>& trabalho);

    // A window's one "Imprimir" button offers the three outputs from its
    // menu (acaoSaidaImpressora, acaoSaidaVisualizacao, acaoSaidaPdf); a
    // failure of the print is shown as an error. `nome` gives the PDF's
    // suggested name when asked.
    static void ligarBotao(QPushButton* botao, const std::function<QString()>& nome,
                           const std::function<void(DestinoImpressao&)>& trabalho);
};
