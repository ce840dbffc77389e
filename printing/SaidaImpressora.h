#pragma once

#include "SaidaImpressao.h"

#include <QPainter>

class QPrinter;

// A printer as set up by its dialog: each document is a print job of its
// own under the document's name. With umTrabalho every document goes on the
// pages of one job, one after the other: a print preview shows only what was
// drawn since its printer was last begun, so it needs them all in one.
class SaidaImpressora : public SaidaImpressao {
public:
    explicit SaidaImpressora(QPrinter& impressora, bool umTrabalho = false)
        : impressora_(impressora)
        , umTrabalho_(umTrabalho)
    {
    }
    ~SaidaImpressora() override;

    QPainter& iniciarDocumento(const QString& nome) override;
    QPagedPaintDevice& dispositivo() override;
    void novaPagina() override;
    void terminarDocumento() override;
    // Ends the one job (nothing to do for a job per document).
    void concluir();

private:
    QPrinter& impressora_;
    bool umTrabalho_ = false;
    QPainter pintor_;
};
