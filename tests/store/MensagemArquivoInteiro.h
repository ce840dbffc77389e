#pragma once

#include "store/DocumentoXML.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// What the store says of a declaration file whose tree does not load (a
// null text for one that does): where a ficha read apart reports its
// damage, it must report it at the same line and column.
inline QString mensagemDoArquivoInteiro(const QByteArray& bytes,
                                        const QString& nome = QStringLiteral("arquivo da declaração"))
{
    QDomDocument documento;
    QString erro;
    int linha = 0;
    int coluna = 0;
    if (documento.setContent(bytes, true, &erro, &linha, &coluna))
        return QString();
    return DocumentoXML::mensagemCorrompido(nome, linha, coluna);
}
