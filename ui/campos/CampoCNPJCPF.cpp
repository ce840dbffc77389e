#include "CampoCNPJCPF.h"

#include "core/Formatador.h"
#include "core/TClasseStr.h"
#include "tables/Validador.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

CampoCNPJCPF::CampoCNPJCPF(QWidget* pai) : CampoTexto(pai)
{
    setMaxLength(kTamanhoMaximo);
    // Digits and the punctuation of the two numbers, nothing else; the
    // pattern is plain ASCII, so no locale takes part.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./-]*")), this));
}

QString CampoCNPJCPF::ni() const
{
    return TClasseStr::RetiraMascara(text()).trimmed();
}

void CampoCNPJCPF::setNI(const QString& ni)
{
    const QString digitos = TClasseStr::RetiraMascara(ni).trimmed();
    setText(hasFocus() ? digitos : Formatador::formataNI(digitos));
}

bool CampoCNPJCPF::vazio() const
{
    return ni().isEmpty();
}

void CampoCNPJCPF::validar() const
{
    Validador::validarNI(ni());
}

void CampoCNPJCPF::focusInEvent(QFocusEvent* evento)
{
    if (!isReadOnly() && evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        setText(ni());
    CampoTexto::focusInEvent(evento);
}

void CampoCNPJCPF::focusOutEvent(QFocusEvent* evento)
{
    // The punctuation goes back whatever the check says, so the user sees
    // which kind of number the digits make.
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        setText(Formatador::formataNI(ni()));
    CampoTexto::focusOutEvent(evento);
}
