/*
 * Maps frame class names to factories in one static hash. registrar overwrites an existing entry.
 * substituir removes the entry and puts back only a non-empty factory. criar falls back to
 * TfmFichaProvisoria for any unregistered name.
 */
#include "RegistroFichas.h"

#include "TFrameGenerico.h"
#include "fichas/TfmFichaProvisoria.h"

#include <QHash>

namespace {

QHash<QString, RegistroFichas::Fabrica>& fabricas()
{
    static QHash<QString, RegistroFichas::Fabrica> mapa;
    return mapa;
}

} // namespace

void RegistroFichas::registrar(const QString& classe, Fabrica fabrica)
{
    fabricas().insert(classe, std::move(fabrica));
}

RegistroFichas::Fabrica RegistroFichas::substituir(const QString& classe, Fabrica fabrica)
{
    // take yields an empty Fabrica when the class had none. Handing that back to substituir later
    // removes the entry again.
    Fabrica anterior = fabricas().take(classe);
    if (fabrica)
        fabricas().insert(classe, std::move(fabrica));
    return anterior;
}

bool RegistroFichas::registrada(const QString& classe)
{
    return fabricas().contains(classe);
}

TFrameGenerico* RegistroFichas::criar(const QString& classe, const QString& titulo, QWidget* pai)
{
    const auto it = fabricas().constFind(classe);
    TFrameGenerico* frame = it != fabricas().constEnd() ? (*it)(pai) : new TfmFichaProvisoria(pai);
    frame->setObjectName(classe);
    frame->setTitulo(titulo);
    return frame;
}
