#pragma once

#include "ComprovanteRendimentos.h"
#include "EsquemaJSON.h"

#include <QByteArray>

// An income statement as a JSON document: one flat object with the boxes
// of the assistant's pages, under "formato": "vaxo2003-comprovante" and
// "versao": 1. Read as strictly as a declaration: syntax, unknown keys and
// kinds of value refused with their path; amounts never negative and texts
// no longer than their boxes.
class ComprovanteRendimentosJSON {
public:
    static inline const QString kFormato = QStringLiteral("vaxo2003-comprovante");
    static constexpr qint64 kVersao = 1;

    static const EsquemaJSON<ComprovanteRendimentos>& esquema();
    // Raises EDocumentoJSON with the path of what it refuses.
    static ComprovanteRendimentos ler(const QByteArray& bytes);
    static QByteArray escrever(const ComprovanteRendimentos& comprovante);
    // The Markdown table of every key.
    static QString documentacao();
};
