/*
 * Shows the whole other-information section as the page's only group.
 */
#include "TfmResumoOutras.h"

TfmResumoOutras::TfmResumoOutras(QWidget* pai) : FrameResumo(pai) {}

QList<FrameResumo::Grupo> TfmResumoOutras::grupos(bool) const
{
    return {daSecao(QStringLiteral("OUTRAS INFORMAÇÕES"))};
}
