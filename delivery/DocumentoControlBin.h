#pragma once

#include "DocumentoTXT.h"
#include "TRegistroVAXOTXT.h"

#include <QString>
#include <memory>

// The receipt control file "CONTROL.BIN" that a receiving agent writes next
// to a declaration delivered on a floppy disk: one record with the receiving
// unit, the batch, the reception date and time and the receipt signature.
// The 64 characters before the control number are scrambled by an
// exclusive-or with a one-byte mask shared with the receiving side; the
// control number, in clear, covers the scrambled bytes as stored.
class DocumentoControlBin : public DocumentoTXT {
public:
    // The mask is above 0x7F so that no printable character, scrambled,
    // becomes a line end or any other byte a text file cannot carry.
    static constexpr unsigned char kMascara = 0xA5;

    // Reads, checks and unscrambles the file; raises EErroVaxo with the
    // message the receipt printing shows.
    explicit DocumentoControlBin(const QString& caminho);
    ~DocumentoControlBin() override;

    QStringList gerarLinhas(const ListaRegistrosTXT& registros) const override;
    ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const override;

    // The unscrambled record.
    const TRegistroVAXOTXT& getRegistro() const { return *registro_; }
    bool confereAssinatura(const QString& assinatura) const;

    // The exclusive-or of every character with the mask, byte by byte in the
    // code page; applied twice it gives the text back.
    static QString embaralhar(const QString& texto);
    // The control number of the scrambled characters as they stand in the
    // file. It works on the bytes themselves, not on the normalised text the
    // delivery files use: normalising would fold many scrambled bytes into
    // the same letter, and a changed character could pass unnoticed.
    static QString calcularControle(const QString& embaralhado);

private:
    std::unique_ptr<TRegistroVAXOTXT> registro_;
};
