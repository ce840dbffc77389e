#pragma once

#include "services/casos/ArquivosEntrega.h"

#include <QList>
#include <memory>

// Where the save for delivery may write: the program's GRAVADAS/ folder
// first, then the removable media mounted on the machine. Behind an
// interface so that window tests give their own places instead of the
// machine's.
class IUnidadesGravacao {
public:
    virtual ~IUnidadesGravacao() = default;

    virtual QList<ArquivosEntrega::Unidade> unidades() = 0;

    // The machine's places unless a service was given.
    static void definirServico(std::shared_ptr<IUnidadesGravacao> servico);
    static IUnidadesGravacao& servico();
};
