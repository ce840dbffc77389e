#pragma once

#include "model/IdDeclaracao.h"

class Pendencia;

// What the pending-items window asks of the main window: show the ficha and
// the field of an item.
class IMostraCampos {
public:
    virtual ~IMostraCampos() = default;
    virtual void mostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia) = 0;
};
