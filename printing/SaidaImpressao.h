#pragma once

#include <QString>

class QPagedPaintDevice;
class QPainter;

// Where the reports go: a print job per document on a printer, or the pages
// of one PDF file. A report starts a document under its name (the name the
// printer queue shows), draws on the painter, asks for new pages and ends it.
class SaidaImpressao {
public:
    virtual ~SaidaImpressao() = default;

    // The painter is active on the document's first page until
    // terminarDocumento.
    virtual QPainter& iniciarDocumento(const QString& nome) = 0;
    virtual QPagedPaintDevice& dispositivo() = 0;
    virtual void novaPagina() = 0;
    virtual void terminarDocumento() = 0;

    // How many documents were started.
    int quantidadeDocumentos() const { return documentos_; }

protected:
    void contarDocumento() { ++documentos_; }

private:
    int documentos_ = 0;
};
