/*
 * Builds a PDF or printer output at construction and, in concluir, finishes it by its concrete
 * type; documentos asks that output for its count.
 */
#include "DestinoImpressao.h"

#include "printing/SaidaImpressora.h"
#include "printing/SaidaPDF.h"

DestinoImpressao::DestinoImpressao(const QString& arquivoPdf)
    : arquivo_(arquivoPdf)
    , saida_(std::make_unique<SaidaPDF>(arquivoPdf))
{
}

DestinoImpressao::DestinoImpressao(QPrinter& impressora, bool umTrabalho)
    : saida_(std::make_unique<SaidaImpressora>(impressora, umTrabalho))
{
}

DestinoImpressao::~DestinoImpressao() = default;

bool DestinoImpressao::concluir()
{
    if (auto* pdf = dynamic_cast<SaidaPDF*>(saida_.get()))
        return pdf->gravar();
    if (auto* impressora = dynamic_cast<SaidaImpressora*>(saida_.get()))
        impressora->concluir();
    // On a printer, success means at least one document was drawn.
    return saida_->quantidadeDocumentos() > 0;
}

int DestinoImpressao::documentos() const
{
    return saida_->quantidadeDocumentos();
}
