/*
 * Validates the taxpayer's personal data in two ways. The static validators are what the form
 * calls on a value before storing it; each turns the table or format exception into EErroVaxo or
 * EAvisoVaxo with the user's text. verificarPendencias runs the same validators over the stored
 * fields and appends an item for each field that fails. The occupation check depends on the nature
 * code, and the address's own items are appended last.
 */
#include "Contribuinte.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "core/Excecao.h"
#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

namespace {

// Field labels under which the pending items of this ficha are listed.
const QString kCampoTitulo = QStringLiteral("Título Eleitoral");
const QString kCampoDataNascimento = QStringLiteral("Data de Nascimento");
const QString kCampoNatureza = QStringLiteral("Código de Natureza da Ocupação");
const QString kCampoOcupacao = QStringLiteral("Código de Ocupação Principal");
const QString kCampoCPFConjuge = QStringLiteral("CPF do Cônjuge");

// Shared text: the message of ENaturezaOcupacaoEspolio and the error raised when an estate has an
// occupation filled in.
const QString kOcupacaoEspolio =
    QStringLiteral("Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )");

// Capitalists, pensioners, retirees and those without occupation have none to give.
bool dispensaOcupacao(const QString& natureza)
{
    // Plain string comparison, so "61" is dispensed but " 61" or "061" is not.
    return natureza == u"13" || natureza == u"61" || natureza == u"71" || natureza == u"72";
}

} // namespace

Contribuinte::Contribuinte() : dataNascimento_(Validador::dataVazia()) {}

void Contribuinte::validarDataNascimento(const QString& data)
{
    try {
        // A bad birth date is an error, while a bad voter title below only warns.
        Validador::validarData(data);
    } catch (const EDataInvalida& e) {
        throw EErroVaxo(e.mensagem());
    }
}

void Contribuinte::validarTituloEleitoral(const QString& titulo)
{
    try {
        Validador::validarTituloEleitor(titulo);
    } catch (const ETituloEleitorInvalido& e) {
        throw EAvisoVaxo(e.mensagem());
    }
}

void Contribuinte::validarNaturezaOcupacao(const QString& codigo)
{
    // Tested before the table lookup, so "81" never reaches Validador.
    if (codigo == kNaturezaEspolio)
        throw ENaturezaOcupacaoEspolio(kOcupacaoEspolio);
    try {
        Validador::validarNaturezaOcupacao(codigo);
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código de Natureza da Ocupação em branco ou inválido"));
    }
}

void Contribuinte::validarOcupacaoPrincipal(const QString& ocupacao, const QString& natureza)
{
    if (natureza == kNaturezaEspolio) {
        // For an estate, an empty occupation is the only one accepted.
        if (!ocupacao.isEmpty())
            throw EErroVaxo(kOcupacaoEspolio);
        return;
    }
    // These natures skip the lookup entirely: nature "61" with occupation "999" returns with no
    // error.
    if (dispensaOcupacao(natureza))
        return;
    try {
        Validador::validarOcupacaoPrincipal(ocupacao);
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código de Ocupação Principal em branco ou inválido"));
    }
}

void Contribuinte::validarCPFConjuge(const QString& cpf)
{
    try {
        Validador::validarCPF(cpf);
    } catch (const ECpfInvalido& e) {
        throw EAvisoVaxo(e.mensagem());
    }
}

void Contribuinte::verificarPendencias(ListaPendencias& lista) const
{
    Pendencia::verificar(lista, 0, kCampoTitulo, kFicha, [&] { validarTituloEleitoral(tituloEleitoral_); });

    if (!Validador::dataPreenchida(dataNascimento_)) {
        // The stored date is validated only once it is filled, and then through its text form,
        // since the validator takes a string.
        lista.emplace_back(true, 0, QStringLiteral("Data de nascimento em branco"), kCampoDataNascimento, kFicha);
    } else {
        Pendencia::verificar(lista, 0, kCampoDataNascimento, kFicha,
                             [&] { validarDataNascimento(Formatos::data(dataNascimento_)); });
    }

    // The estate nature raises a plain exception, which is no pending item;
    // any other failure of the lookup is not the user's to fix either.
    try {
        validarNaturezaOcupacao(naturezaOcupacao_.getCodigo());
    } catch (const Evaxo& e) {
        lista.emplace_back(e, 0, kCampoNatureza, kFicha);
    } catch (const std::exception&) {
    }

    Pendencia::verificar(lista, 0, kCampoOcupacao, kFicha, [&] {
        // Passes the stored nature, so with nature "81" and no occupation this adds no item.
        validarOcupacaoPrincipal(ocupacaoPrincipal_.getCodigo(), naturezaOcupacao_.getCodigo());
    });

    const QString& cpfConjuge = conjuge_.getCPF();
    // A blank spouse CPF adds no item; only a filled one is checked.
    if (!TClasseStr::EmBranco(cpfConjuge))
        Pendencia::verificar(lista, 0, kCampoCPFConjuge, kFicha, [&] { validarCPFConjuge(cpfConjuge); });

    endereco_.verificarPendencias(lista);
}
