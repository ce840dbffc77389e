#pragma once

#include "model/IdDeclaracao.h"
#include "services/ComprovanteRendimentos.h"
#include "services/TransporteComprovante.h"

#include <QByteArray>

class IFachadaVAXO;

// One income statement spread over the fichas of a declaration's model, as
// the assistant's last page does: it only ever adds to what the fichas hold,
// so applying the same statement twice adds it twice. Its checks warn and
// never stop it; the warnings come back with what was added.
class CasoComprovante {
public:
    explicit CasoComprovante(IFachadaVAXO& fachada);

    // A statement given as a JSON document (docs/declaracao-json.md); raises
    // with the path of what it refuses.
    static ComprovanteRendimentos ler(const QByteArray& documento);

    TransporteComprovante transportar(const IdDeclaracao& id, const ComprovanteRendimentos& comprovante);

private:
    IFachadaVAXO& fachada_;
};
