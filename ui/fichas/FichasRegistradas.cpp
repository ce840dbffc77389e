#include "RegistroFichas.h"

#include "fichas/TFMContribuinte.h"
#include "fichas/TFmInformacoesObrigatorias.h"
#include "fichas/TfmConjuge.h"
#include "fichas/TfmImpPago.h"
#include "fichas/TfmInventariante.h"
#include "fichas/TfmRendPF.h"

void registrarFichas()
{
    static const bool feito = [] {
        RegistroFichas::registrar<TFmInformacoesObrigatorias>(QStringLiteral("TFmInformacoesObrigatorias"));
        RegistroFichas::registrar<TFMContribuinte>(QStringLiteral("TFMContribuinte"));
        RegistroFichas::registrar<TfmConjuge>(QStringLiteral("TfmConjuge"));
        RegistroFichas::registrar<TfmInventariante>(QStringLiteral("TfmInventariante"));
        RegistroFichas::registrar<TfmImpPago>(QStringLiteral("TfmImpPago"));
        RegistroFichas::registrar<TfmRendPF>(QStringLiteral("TfmRendPF"));
        return true;
    }();
    Q_UNUSED(feito);
}
