/*
 * Builds a single A4 PDF in a QByteArray through a QBuffer. The first iniciarDocumento creates the
 * QPdfWriter and begins the painter on it, and each later call adds a page. Nothing reaches the
 * disk until gravar passes the finished bytes to GravacaoSegura::gravar.
 */
#include "SaidaPDF.h"

#include "core/Excecao.h"
#include "core/GravacaoSegura.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// Fine enough for the bar code's narrowest bar, coarse enough to keep the
// drawing's coordinates small.
constexpr int kResolucao = 1200;

} // namespace

SaidaPDF::SaidaPDF(QString caminho) : caminho_(std::move(caminho)), buffer_(&bytes_) {}

SaidaPDF::~SaidaPDF()
{
    if (pintor_.isActive())
        pintor_.end();
}

QPainter& SaidaPDF::iniciarDocumento(const QString& nome)
{
    if (!escritor_) {
        buffer_.open(QIODevice::WriteOnly);
        // The writer is created on first use, so an object on which no document was started has
        // none; gravar relies on the document count to skip writing in that case.
        escritor_ = std::make_unique<QPdfWriter>(&buffer_);
        escritor_->setResolution(kResolucao);
        // Portrait A4 with 12 mm margins on each side.
        escritor_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        // The first document names the file, as a print job's name does.
        escritor_->setTitle(nome);
        escritor_->setCreator(QStringLiteral("VAXO2003"));
        if (!pintor_.begin(escritor_.get()))
            throw EEntradaSaida(QStringLiteral("Erro de escrita no arquivo %1.").arg(caminho_));
    } else {
        escritor_->newPage();
    }
    contarDocumento();
    return pintor_;
}

QPagedPaintDevice& SaidaPDF::dispositivo()
{
    // Asking for the device before any document has started raises EChamadaInvalida instead of
    // returning a null.
    if (!escritor_)
        throw EChamadaInvalida(QStringLiteral("Nenhum documento iniciado no PDF."));
    return *escritor_;
}

void SaidaPDF::novaPagina()
{
    dispositivo().newPage();
}

void SaidaPDF::terminarDocumento() {}

QByteArray SaidaPDF::concluirEmMemoria()
{
    // Ending the painter finishes the PDF into the buffer; the writer is released before the
    // buffer closes, since it writes into that buffer.
    if (pintor_.isActive())
        pintor_.end();
    escritor_.reset();
    buffer_.close();
    return bytes_;
}

bool SaidaPDF::gravar()
{
    if (quantidadeDocumentos() == 0)
        return false;
    GravacaoSegura::gravar(caminho_, concluirEmMemoria());
    return true;
}
