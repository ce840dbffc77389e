/*
 * Checks one line of the Dependentes ficha and turns each failed field into a pending item of the
 * shared list. verificarPendencias hands Pendencia one lambda per field, and each lambda throws
 * EErroVaxo on failure. The code check runs on every line. The name check runs only on lines that
 * are not empty. The birth date becomes required once a name or a code has been typed.
 */
#include "Dependente.h"

#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

// Starting from Validador's empty date means isVazio and the date check see a new dependant as
// having no date.
Dependente::Dependente() : dataNascimento_(Validador::dataVazia()) {}

bool Dependente::isVazio() const
{
    return codigo_.isEmpty() && cpf_.isEmpty() && nome_.isEmpty() && !Validador::dataPreenchida(dataNascimento_);
}

void Dependente::validarCodigo(const QString& codigo)
{
    try {
        CadastroTabelas& tabelas = CadastroTabelas::getInstancia();
        // A code missing from the dependencies table raises the table's exception, which is
        // rethrown as EErroVaxo so the form and Pendencia handle it like the other field errors.
        tabelas.validarElemento(ElementoTabela(codigo), *tabelas.recuperarDependencias());
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código de dependente em branco ou inválido"));
    }
}

void Dependente::verificarPendencias(ListaPendencias& lista, int numero) const
{
    // This runs even for an empty line, so a blank line still yields this one item.
    Pendencia::verificar(lista, numero, kCampoCodigo, kFicha, [this] { validarCodigo(codigo_); });

    // A line left wholly blank reports its code only: the empty name adds
    // nothing the user does not already see.
    if (!isVazio()) {
        Pendencia::comoErro(lista, numero, kCampoNome, kFicha, [this] {
            // A blank name gets its own message before validarNome applies its rules.
            if (TClasseStr::EmBranco(nome_))
                throw EErroVaxo(QStringLiteral("Falta nome do dependente"));
            Validador::validarNome(nome_);
        });
    }

    Pendencia::comoErro(lista, numero, kCampoDataNascimento, kFicha, [this] {
        // A filled date is checked on its formatted text. An empty date is an error only when a
        // name or code was typed, so a line holding only a CPF passes here.
        if (Validador::dataPreenchida(dataNascimento_))
            Validador::validarData(Formatos::data(dataNascimento_));
        else if (!TClasseStr::EmBranco(nome_) || !TClasseStr::EmBranco(codigo_))
            throw EErroVaxo(QStringLiteral("Data deve ser informada"));
    });
}
