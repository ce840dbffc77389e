/*
 * A date line edit under an input mask. vazio and data read displayText, which keeps the mask's
 * blanks, and data converts the text through NormalizaData and paraData. Any failure gives
 * Validador::dataVazia(). validar refuses an empty mask, and aoAceitar rewrites an accepted date
 * in the format of Formatos::data.
 */
#include "CampoData.h"

#include "core/EInvalido.h"
#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "tables/Validador.h"

CampoData::CampoData(QWidget* pai) : CampoTexto(pai)
{
    setInputMask(kMascara);
}

bool CampoData::vazio() const
{
    return TClasseStr::RetiraMascara(displayText()).trimmed().isEmpty();
}

QDate CampoData::data() const
{
    if (vazio())
        return Validador::dataVazia();
    // The text with the mask's blanks in place, as NormalizaData reads it.
    try {
        const QDate data = Formatos::paraData(TClasseStr::NormalizaData(displayText()));
        // An invalid QDate is turned into the empty date, like a caught EDataInvalida.
        return data.isValid() ? data : Validador::dataVazia();
    } catch (const EDataInvalida&) {
        return Validador::dataVazia();
    }
}

void CampoData::setData(const QDate& data)
{
    if (Validador::dataPreenchida(data))
        setText(Formatos::data(data));
    else
        clear();
}

void CampoData::validar() const
{
    if (vazio())
        throw EDataInvalida(QStringLiteral("Data inválida"));
    // The normalized text is not used; a refusal can come only as an exception from this call.
    TClasseStr::NormalizaData(displayText());
}

void CampoData::aoAceitar()
{
    // An empty field is left as it is, since setData would only clear it.
    if (!vazio())
        setData(data());
}
