/*
 * Sends reports to a QPrinter through one QPainter member. By default each document is its own
 * job, begun under the document's name and ended by terminarDocumento. With umTrabalho the painter
 * stays active, later documents only turn the page, and concluir ends the job.
 */
#include "SaidaImpressora.h"

#include "core/Excecao.h"

#include <QPrinter>

// Ends a job left open, as in one-job mode when concluir was not called.
SaidaImpressora::~SaidaImpressora()
{
    if (pintor_.isActive())
        pintor_.end();
}

QPainter& SaidaImpressora::iniciarDocumento(const QString& nome)
{
    // In one-job mode an active painter means a document is already on the job, so the next one
    // starts on a new page.
    if (umTrabalho_ && pintor_.isActive()) {
        impressora_.newPage();
        contarDocumento();
        return pintor_;
    }
    if (pintor_.isActive())
        pintor_.end();
    impressora_.setDocName(nome);
    if (!pintor_.begin(&impressora_))
        throw EEntradaSaida(QStringLiteral("Não foi possível iniciar a impressão de %1.").arg(nome));
    contarDocumento();
    return pintor_;
}

QPagedPaintDevice& SaidaImpressora::dispositivo()
{
    return impressora_;
}

void SaidaImpressora::novaPagina()
{
    impressora_.newPage();
}

void SaidaImpressora::terminarDocumento()
{
    if (!umTrabalho_ && pintor_.isActive())
        pintor_.end();
}

void SaidaImpressora::concluir()
{
    if (pintor_.isActive())
        pintor_.end();
}
