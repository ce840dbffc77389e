/*
 * Puts the New York agency into an account, recognises it, and checks a bank code against the
 * banks table, reporting failures as EErroVaxo.
 */
#include "InformacoesBancarias.h"

#include "core/Evaxo.h"
#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaInvalidoException.h"

void InformacoesBancarias::aplicarAgenciaExterior()
{
    codigoBanco_ = kBancoExterior;
    codigoAgencia_ = kAgenciaExterior;
    // The account number and its digit keep whatever they held.
    dvAgencia_ = kDVAgenciaExterior;
}

bool InformacoesBancarias::isAgenciaExterior() const
{
    // Both sides are compared trimmed, so " 001" still matches. The agency digit is not compared.
    return codigoBanco_.trimmed() == kBancoExterior && codigoAgencia_.trimmed() == kAgenciaExterior;
}

void InformacoesBancarias::validarCodigoBanco(const QString& codigo)
{
    const QString codigoLimpo = codigo.trimmed();
    if (codigoLimpo.isEmpty())
        throw EErroVaxo(kCodigoBancoVazio);
    auto& cadastro = CadastroTabelas::getInstancia();
    try {
        // The lookup uses the trimmed code, and a table miss becomes the invalid-code message.
        cadastro.validarElemento(ElementoTabela(codigoLimpo), *cadastro.recuperarBancos());
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(kCodigoBancoInvalido);
    }
}
