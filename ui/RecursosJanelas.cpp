/*
 * Registers the resources once: the static's initializer runs on the first call only.
 */
#include "RecursosJanelas.h"

#include <QtGlobal>

static void registrarRecursos()
{
    Q_INIT_RESOURCE(recursos);
}

void iniciarRecursosJanelas()
{
    static const bool feito = (registrarRecursos(), true);
    Q_UNUSED(feito);
}
