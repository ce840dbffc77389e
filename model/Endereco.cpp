/*
 * Validates the taxpayer's address for the Contribuinte ficha. The static validar methods wrap
 * Validador checks and turn its specific exceptions into EErroVaxo or EAvisoVaxo for the forms.
 * verificarPendencias applies these checks to the stored fields, picking the exterior code abroad
 * and UF plus CEP in Brazil according to tipoEndereco_. setCEP cuts its value according to the
 * current kind, so the kind must be set first.
 */
#include "Endereco.h"

#include "Contribuinte.h"

#include "core/EInvalido.h"
#include "core/Excecao.h"
#include "core/Evaxo.h"
#include "core/TClasseStr.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

namespace {

// Field texts carried by the address's pending items.
const QString kCampoLogradouro = QStringLiteral("Nome do Logradouro");
const QString kCampoCodigoExterior = QStringLiteral("Cod. EX");
const QString kCampoUF = QStringLiteral("UF");
const QString kCampoCEP = QStringLiteral("CEP");
const QString kCampoMunicipio = QStringLiteral("Município");

bool soBrancos(const QString& texto)
{
    return TClasseStr::EmBranco(texto);
}

} // namespace

void Endereco::setTipoEndereco(int tipo)
{
    // Any value but kNoExterior, such as 5 or -1, becomes kNoBrasil, which lets isExterior rely on
    // a single comparison.
    tipoEndereco_ = tipo == kNoExterior ? kNoExterior : kNoBrasil;
}

void Endereco::setCEP(const QString& cep)
{
    // left keeps at most that many characters: in Brazil "123456789" is stored as "12345678", and
    // shorter text is kept whole.
    cep_ = cep.left(isExterior() ? 13 : 8);
}

void Endereco::setContactarViaEmail(bool contactar)
{
    // The e-mail contact is not offered this year: the flag stays false, and
    // asking for it is a fault of the caller.
    contactarViaEmail_ = false;
    // The flag is cleared before the throw, so even a refused call leaves it false.
    if (contactar)
        throw EChamadaInvalida(QStringLiteral("Endereco.setContactarViaEmail: parâmetro inválido"));
}

void Endereco::validarCEP(const QString& cep)
{
    try {
        Validador::validarCEP(cep);
    } catch (const ECepInvalido& e) {
        // The CEP exception's own message reaches the user unchanged, now as an error.
        throw EErroVaxo(e.mensagem());
    }
}

void Endereco::validarCodigoTelefone(const QString& codigo) const
{
    try {
        // The international code is checked abroad and the area code in Brazil. A failure of
        // either is reported as EAvisoVaxo, a warning rather than an error.
        if (isExterior())
            Validador::validarDDI(codigo);
        else
            Validador::validarDDD(codigo);
    } catch (const EDDDInvalido& e) {
        throw EAvisoVaxo(e.mensagem());
    }
}

void Endereco::validarDDDFone(const QString& ddd) const
{
    // Phone and fax share the same check; the two entry points differ only in which field the form
    // calls them for.
    validarCodigoTelefone(ddd);
}

void Endereco::validarDDDFax(const QString& ddd) const
{
    validarCodigoTelefone(ddd);
}

void Endereco::validarUF(const QString& codigo)
{
    try {
        Validador::validarUF(codigo);
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("UF em branco ou sigla inválida"));
    }
}

void Endereco::validarCodigoExterior(const QString& codigo)
{
    try {
        // Whatever the table rejects here is reported with one fixed message.
        Validador::validarRepresentacao(codigo);
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código exterior em branco ou inválido."));
    }
}

void Endereco::verificarPendencias(ListaPendencias& lista) const
{
    // Every item is numbered 0 because the address is not a list line.
    const QString& ficha = Contribuinte::kFicha;

    // The complement alone is enough: some addresses have no street name.
    if (soBrancos(logradouro_) && soBrancos(complemento_))
        lista.emplace_back(true, 0, QStringLiteral("Endereço inválido"), kCampoLogradouro, ficha);

    if (isExterior()) {
        // Only the fields of the current kind are checked. Abroad, a UF or CEP left over from
        // Brazil is ignored, and in Brazil the exterior code is ignored.
        Pendencia::verificar(lista, 0, kCampoCodigoExterior, ficha, [&] { validarCodigoExterior(codigoExterior_); });
    } else {
        Pendencia::verificar(lista, 0, kCampoUF, ficha, [&] { validarUF(uf_.getCodigo()); });
        Pendencia::verificar(lista, 0, kCampoCEP, ficha, [&] { validarCEP(cep_); });
    }

    // The municipality is required for both kinds of address.
    if (soBrancos(cidade_))
        lista.emplace_back(true, 0, QStringLiteral("Endereço inválido. Falta nome do município"), kCampoMunicipio,
                           ficha);
}
