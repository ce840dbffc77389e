#pragma once

#include "model/IdDeclaracao.h"
#include "services/LinhaResumo.h"

#include <QList>
#include <functional>

class IFachadaVAXO;

// The summary of the declaration of an identity as the printed summary shows
// it: the rows of its model in their order, then the special
// demonstratives' rows.
using FonteResumo = std::function<QList<LinhaResumo>(const IdDeclaracao&)>;

// The one description of the summary that the screens and the command line
// share (ResumoDeclaracao), worked out through the facade when asked.
FonteResumo resumoDaDeclaracao(IFachadaVAXO& fachada);
