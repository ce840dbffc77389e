/*
 * A line edit under the CPF input mask. Its value is the text with the mask removed by
 * RetiraMascara, and the check passes those digits to Validador::validarCPF.
 */
#include "CampoCPF.h"

#include "core/TClasseStr.h"
#include "tables/Validador.h"

CampoCPF::CampoCPF(QWidget* pai) : CampoTexto(pai)
{
    setInputMask(kMascara);
}

QString CampoCPF::cpf() const
{
    return TClasseStr::RetiraMascara(text()).trimmed();
}

void CampoCPF::setCPF(const QString& cpf)
{
    setText(TClasseStr::RetiraMascara(cpf).left(11));
}

bool CampoCPF::vazio() const
{
    return cpf().isEmpty();
}

void CampoCPF::validar() const
{
    Validador::validarCPF(cpf());
}
