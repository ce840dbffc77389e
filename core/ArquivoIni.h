#pragma once

#include <QString>

// A Windows-style INI file read and written as Windows-1252 bytes. Sections
// and keys are matched without regard to case, blanks around keys and values
// are ignored, and a write keeps every other line of the file as it was
// (backslashes and accents included). The file is read afresh on each query.
class ArquivoIni {
public:
    explicit ArquivoIni(QString caminho);

    const QString& caminho() const { return caminho_; }

    // The value, or the empty text when the file, section or key is missing
    // or unreadable.
    QString lerTexto(const QString& secao, const QString& chave) const;
    // A whole number other than 0 is true; missing or unreadable is false.
    bool lerBooleano(const QString& secao, const QString& chave) const;

    // Raises EEntradaSaida when the file cannot be written.
    void gravarTexto(const QString& secao, const QString& chave, const QString& valor);
    void gravarBooleano(const QString& secao, const QString& chave, bool valor);

private:
    QString caminho_;
};
