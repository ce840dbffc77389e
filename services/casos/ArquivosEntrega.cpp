/*
 * Copies each unit from the disk helper into this class's own Unidade, field by field and in the
 * helper's order, and passes the saved-files folder through unchanged.
 */
#include "ArquivosEntrega.h"

#include "transmission/DiscoUtil.h"

QList<ArquivosEntrega::Unidade> ArquivosEntrega::unidades()
{
    QList<Unidade> unidades;
    for (const DiscoUtil::Unidade& u : DiscoUtil::listarUnidades())
        unidades.append({u.rotulo, u.pasta, u.removivel});
    return unidades;
}

QString ArquivosEntrega::pastaGravadas()
{
    return DiscoUtil::pastaGravadas();
}
