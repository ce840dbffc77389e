#include "DestinoImpressao.h"

#include "printing/SaidaImpressora.h"
#include "printing/SaidaPDF.h"

DestinoImpressao::DestinoImpressao(const QString& arquivoPdf)
    : arquivo_(arquivoPdf)
    , saida_(std::make_unique<SaidaPDF>(arquivoPdf))
{
}

DestinoImpressao::DestinoImpressao(QPrinter& impressora) : saida_(std::make_unique<SaidaImpressora>(impressora)) {}

DestinoImpressao::~DestinoImpressao() = default;

bool DestinoImpressao::concluir()
{
    if (auto* pdf = dynamic_cast<SaidaPDF*>(saida_.get()))
        return pdf->gravar();
    return saida_->quantidadeDocumentos() > 0;
}

int DestinoImpressao::documentos() const
{
    return saida_->quantidadeDocumentos();
}
