#include "RegistroFichas.h"

#include "fichas/TFmInformacoesObrigatorias.h"
#include "fichas/TfmResumoCalculo.h"
#include "fichas/TfmResumoCompleta.h"
#include "fichas/TfmResumoOutras.h"
#include "fichas/TfmResumoSimples.h"
#include "fichas/TfmTransportes.h"

void registrarFichas()
{
    static const bool feito = [] {
        RegistroFichas::registrar<TFmInformacoesObrigatorias>(QStringLiteral("TFmInformacoesObrigatorias"));
        RegistroFichas::registrar<TfmResumoCompleta>(QStringLiteral("TfmResumoCompleta"));
        RegistroFichas::registrar<TfmResumoCalculo>(QStringLiteral("TfmResumoCalculo"));
        RegistroFichas::registrar<TfmResumoOutras>(QStringLiteral("TfmResumoOutras"));
        RegistroFichas::registrar<TfmResumoSimples>(QStringLiteral("TfmResumoSimples"));
        RegistroFichas::registrar<TfmTransportes>(QStringLiteral("TfmTransportes"));
        return true;
    }();
    Q_UNUSED(feito);
}
