#include "RegistroFichas.h"

#include "fichas/TFmInformacoesObrigatorias.h"

void registrarFichas()
{
    static const bool feito = [] {
        RegistroFichas::registrar<TFmInformacoesObrigatorias>(QStringLiteral("TFmInformacoesObrigatorias"));
        return true;
    }();
    Q_UNUSED(feito);
}
