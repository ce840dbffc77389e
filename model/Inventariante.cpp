/*
 * Stores and checks the estate administrator. The CPF setter strips the mask, and the two static
 * checks relay the validator's CPF and name failures as EErroVaxo. The pending check reports the
 * CPF first and then the name, and only while the ficha has some content.
 */
#include "Inventariante.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "core/TClasseStr.h"
#include "tables/Validador.h"

namespace {

const QString kCampoCPF = QStringLiteral("N.º do CPF do Inventariante");
const QString kCampoNome = QStringLiteral("Nome do Inventariante");

} // namespace

void Inventariante::setCPFInventariante(const QString& cpf)
{
    // Unlike IdDeclaracao::setCPF, the result is not cut to eleven characters.
    cpf_ = TClasseStr::RetiraMascara(cpf);
}

void Inventariante::validarCPFInventariante(const QString& cpf)
{
    try {
        Validador::validarCPF(cpf);
    } catch (const ECpfInvalido& e) {
        throw EErroVaxo(e.mensagem());
    }
}

void Inventariante::validarNomeInventariante(const QString& nome)
{
    try {
        Validador::validarNome(nome);
    } catch (const ENomeInvalido& e) {
        throw EErroVaxo(e.mensagem());
    }
}

void Inventariante::verificarPendencias(ListaPendencias& lista) const
{
    // A filled address alone is enough to bring in the CPF and name checks.
    if (cpf_.isEmpty() && nome_.isEmpty() && endereco_.isEmpty())
        return;

    Pendencia::verificar(lista, 0, kCampoCPF, kFicha, [&] { validarCPFInventariante(cpf_); });

    // Without a CPF the name is not asked for yet: the CPF item says enough.
    if (TClasseStr::EmBranco(cpf_))
        return;
    if (TClasseStr::EmBranco(nome_)) {
        // A blank name gives this fixed item instead of the validator's message.
        lista.emplace_back(true, 0, QStringLiteral("Falta nome do inventariante"), kCampoNome, kFicha);
        return;
    }
    Pendencia::verificar(lista, 0, kCampoNome, kFicha, [&] { validarNomeInventariante(nome_); });
}
