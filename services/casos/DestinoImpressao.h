#pragma once

#include <QString>
#include <memory>

class QPrinter;
class SaidaImpressao;

// Where the print use cases draw: a PDF file, or a printer the window set up
// with the system's dialog. A PDF holds every document drawn into it, one
// after the other, and is written whole by concluir, through the safe-save
// helper: a refusal or failure before then leaves no file (and the previous
// file of that name as it was). On a printer each document is a print job
// of its own under its document name.
class DestinoImpressao {
public:
    // What the print window shows while it prints, and when it is done.
    static inline const QString kImprimindo = QStringLiteral("Imprimindo...");
    static inline const QString kFimImpressao = QStringLiteral("Fim da impressão.");

    explicit DestinoImpressao(const QString& arquivoPdf);
    // umTrabalho puts every document in one job (a print preview).
    explicit DestinoImpressao(QPrinter& impressora, bool umTrabalho = false);
    ~DestinoImpressao();
    DestinoImpressao(const DestinoImpressao&) = delete;
    DestinoImpressao& operator=(const DestinoImpressao&) = delete;

    // Writes the PDF; false, writing nothing, when no document was drawn.
    // Raises EEntradaSaida when the file cannot be written. A printer has
    // nothing left to do (true once something was printed).
    bool concluir();
    // How many documents were drawn.
    int documentos() const;
    // The file, or empty for a printer.
    const QString& arquivo() const { return arquivo_; }

    // The drawing surface the reports use.
    SaidaImpressao& saida() { return *saida_; }

private:
    QString arquivo_;
    std::unique_ptr<SaidaImpressao> saida_;
};
