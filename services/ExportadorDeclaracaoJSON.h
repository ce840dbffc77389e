#pragma once

#include "ConteudoDeclaracao.h"

#include <QByteArray>

class IFachadaVAXO;

// Writes a whole declaration as one JSON document (the format of
// MapaDeclaracaoJSON, UTF-8): the same declaration always gives the same
// bytes, so two exports compare line by line.
class ExportadorDeclaracaoJSON {
public:
    static QByteArray exportar(IFachadaVAXO& fachada, const IdDeclaracao& id);
    static QByteArray escrever(const ConteudoDeclaracao& conteudo);
};
