#include "RegistroFichas.h"

#include "fichas/TFMDependentes.h"
#include "fichas/TFMRendPJ.h"
#include "fichas/TFMRendPjDependentes.h"
#include "fichas/TFmInformacoesObrigatorias.h"
#include "fichas/TfmBens.h"
#include "fichas/TfmDividas.h"
#include "fichas/TfmPagtos.h"

void registrarFichas()
{
    static const bool feito = [] {
        RegistroFichas::registrar<TFmInformacoesObrigatorias>(QStringLiteral("TFmInformacoesObrigatorias"));
        RegistroFichas::registrar<TfmBens>(QStringLiteral("TfmBens"));
        RegistroFichas::registrar<TfmDividas>(QStringLiteral("TfmDividas"));
        RegistroFichas::registrar<TFMDependentes>(QStringLiteral("TFMDependentes"));
        RegistroFichas::registrar<TFMRendPJ>(QStringLiteral("TFMRendPJ"));
        RegistroFichas::registrar<TFMRendPjDependentes>(QStringLiteral("TFMRendPjDependentes"));
        RegistroFichas::registrar<TfmPagtos>(QStringLiteral("TfmPagtos"));
        return true;
    }();
    Q_UNUSED(feito);
}
