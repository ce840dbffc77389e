#pragma once

#include "SaidaImpressao.h"

#include <QPainter>

class QPrinter;

// A printer as set up by its dialog: each document is a print job of its
// own under the document's name.
class SaidaImpressora : public SaidaImpressao {
public:
    explicit SaidaImpressora(QPrinter& impressora) : impressora_(impressora) {}
    ~SaidaImpressora() override;

    QPainter& iniciarDocumento(const QString& nome) override;
    QPagedPaintDevice& dispositivo() override;
    void novaPagina() override;
    void terminarDocumento() override;

private:
    QPrinter& impressora_;
    QPainter pintor_;
};
