#include "RegistroFichas.h"

#include "fichas/TFmInformacoesObrigatorias.h"
#include "fichas/TfmRendImpPago.h"
#include "fichas/TfmRendimentoIsento.h"
#include "fichas/TfmTribExcl.h"

void registrarFichas()
{
    static const bool feito = [] {
        RegistroFichas::registrar<TFmInformacoesObrigatorias>(QStringLiteral("TFmInformacoesObrigatorias"));
        RegistroFichas::registrar<TfmRendimentoIsento>(QStringLiteral("TfmRendimentoIsento"));
        RegistroFichas::registrar<TfmTribExcl>(QStringLiteral("TfmTribExcl"));
        RegistroFichas::registrar<TfmRendImpPago>(QStringLiteral("TfmRendImpPago"));
        return true;
    }();
    Q_UNUSED(feito);
}
