#pragma once

#include "SaidaImpressao.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QString>
#include <memory>

class QPdfWriter;

// One PDF file, A4, holding every document started on it one after the
// other. The pages are built in memory and the file is written only by
// gravar, through the safe-save helper: a failure while drawing or writing
// leaves no half file, and the previous file of that name as it was.
class SaidaPDF : public SaidaImpressao {
public:
    explicit SaidaPDF(QString caminho);
    ~SaidaPDF() override;

    QPainter& iniciarDocumento(const QString& nome) override;
    QPagedPaintDevice& dispositivo() override;
    void novaPagina() override;
    void terminarDocumento() override;

    // Ends the PDF and writes the file; nothing is written when no
    // document was started (false then). Raises EEntradaSaida when the
    // file cannot be written.
    bool gravar();

    // The PDF as built so far is ended and handed back instead of written.
    QByteArray concluirEmMemoria();

    const QString& getCaminho() const { return caminho_; }

private:
    QString caminho_;
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> escritor_;
    QPainter pintor_;
};
