/*
 * A record of one of the program's text-file families, built with its layout from the LeiautesTXT
 * tables, and its ten-digit line control. The constructor runs definirLeiaute itself, so the
 * fields exist as soon as the object does. calcularControle stores a CRC of the line in
 * NR_CONTROLE. verificarControle recomputes that CRC and compares it with what the line held.
 * verificarRecibo checks an "RC" line's signature against a declaration hash.
 */
#include "TRegistroVAXOTXT.h"

#include "HashAdaptor.h"
#include "LeiautesTXT.h"

#include "core/EInvalido.h"
#include "core/Formatador.h"

#include <array>

namespace {

// The frame alone: the layout of a type the family does not describe.
constexpr std::array<TRegistroTXT::CampoLeiaute, 3> kMoldura{{
    {"NR_REG", "C2", true},
    {"NR_CPF", "C11", true},
    {"NR_CONTROLE", "N10", true},
}};

// The width of NR_CONTROLE, the last columns of a line, which the CRC leaves out.
constexpr int kTamanhoControle = 10;

// In these families a file has a single layout, so the record type given does not choose it.
bool familiaDeRegistroUnico(int familia)
{
    return familia == LeiautesTXT::kFamiliaGateway || familia == LeiautesTXT::kFamiliaControlBin;
}

} // namespace

TRegistroVAXOTXT::TRegistroVAXOTXT(int familia, const QString& tipo)
    : TRegistroVAXOTXT(familia, tipo, false)
{
}

TRegistroVAXOTXT::TRegistroVAXOTXT(int familia, const QString& tipo, bool opcional)
    : familia_(familia)
{
    definirLeiaute(familia, tipo);
    setOpcional(opcional);
}

void TRegistroVAXOTXT::definirLeiaute(int familia, const QString& tipo)
{
    iniciarLeiaute(tipo);
    const LeiauteRegistroTXT* leiaute = nullptr;
    if (familiaDeRegistroUnico(familia)) {
        for (const LeiauteRegistroTXT& candidato : LeiautesTXT::todos())
            if (candidato.familia == familia)
                leiaute = &candidato;
    } else {
        leiaute = LeiautesTXT::procurar(familia, tipo);
    }
    // A type with no layout still gets NR_REG, NR_CPF and NR_CONTROLE, so the control methods can
    // find their fields.
    if (leiaute)
        adicionarCampos(leiaute->campos);
    else
        adicionarCampos(kMoldura);

    // Records that are only read (the receipt file) keep the type of the line.
    const bool comTipo = !familiaDeRegistroUnico(familia) && familia != LeiautesTXT::kFamiliaRecibo && tipo != u"VA";
    if (comTipo)
        campo(QStringLiteral("NR_REG")).setTexto(tipo);
}

QString TRegistroVAXOTXT::calcularControle()
{
    // crcTexto normalises the text itself; normalising leaves the length alone.
    QString linha = getLinha();
    // For a 100-column line the CRC covers columns 0 to 89.
    const QString controle = HashAdaptor::crcTexto(QStringView(linha).left(getTamanho() - kTamanhoControle));
    TCampoTXT& campoControle = campo(QStringLiteral("NR_CONTROLE"));
    campoControle.setTexto(controle);
    // Ten digits fill a control in the line's last ten columns as they are:
    // the line is not made a second time for them.
    if (campoNoFim(QStringLiteral("NR_CONTROLE"), kTamanhoControle))
        linha.replace(getTamanho() - kTamanhoControle, kTamanhoControle, controle);
    else
        linha = getLinha();
    return linha;
}

QString TRegistroVAXOTXT::calcularControleComPrefixo(const QString& prefixo) const
{
    // This version does not touch NR_CONTROLE. With a three-character prefix and a 100-column
    // line, the CRC covers the first 93 characters.
    const QString texto = prefixo + Formatador::normalizaTexto(getLinha());
    return HashAdaptor::crcTexto(texto.left(prefixo.size() + getTamanho() - kTamanhoControle));
}

void TRegistroVAXOTXT::verificarControle()
{
    // The stored control is read before calcularControle overwrites it. After the call the field
    // holds the computed control, even when the check fails.
    const QString guardado = campo(QStringLiteral("NR_CONTROLE")).getTexto();
    calcularControle();
    if (campo(QStringLiteral("NR_CONTROLE")).getTexto() != guardado)
        throw EInvalido(QStringLiteral("Número de controle inválido no registro ") + getTipo());
}

void TRegistroVAXOTXT::verificarRecibo(const QString& hashDeclaracao) const
{
    if (campo(QStringLiteral("NR_REG")).getTexto() != u"RC")
        throw EInvalido(QStringLiteral("Registro de complemento de recibo errado."));
    // The signed text is "000" followed by the CPF, the declaration hash, and the receipt's day,
    // month, year, hour, minute and second.
    const bool valida = HashAdaptor::validarAssinatura(campo(QStringLiteral("ASSINATURA")).getTexto(),
        QStringLiteral("000") + campo(QStringLiteral("NR_CPF")).getTexto(),
        hashDeclaracao,
        campo(QStringLiteral("DIAREC")).getInteiro(),
        campo(QStringLiteral("MESREC")).getInteiro(),
        campo(QStringLiteral("ANOREC")).getInteiro(),
        campo(QStringLiteral("HORAREC")).getInteiro(),
        campo(QStringLiteral("MINREC")).getInteiro(),
        campo(QStringLiteral("SEGREC")).getInteiro());
    if (!valida)
        throw EInvalido(QStringLiteral("As informações do recibo da declaração não correspondem à declaração "
                                       "selecionada.\rO recibo não será impresso."));
}
