/*
 * Checks a rural property's identification: the check digit of its rural-register number, the
 * activity and exploitation codes against their tables, and the pending items of one property.
 * verificarPendencias hands each field's test to Pendencia::verificar, together with the field's
 * caption and the side's ficha caption. The helpers exigir and codigoNaTabela turn an empty field
 * or a table miss into the error or warning that the activity calls for.
 */
#include "IdentificacaoAR.h"

#include "core/TClasseStr.h"

#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

#include <QStringList>

namespace {

// The activities whose property must be fully described, and those for
// which a missing description is only worth a warning.
const QStringList kAtividadesObrigatorias = {QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
// Activities 13, 14 and 99 are warned about for every missing description, but 15 only for a
// missing name. A code in none of the lists lets empty fields pass.
const QStringList kAvisosNome = {QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("99")};
const QStringList kAvisosImovel = {QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("99")};

// Only the table's own exception becomes false; any other exception still propagates to the
// caller.
bool codigoNaTabela(const QString& codigo, void (*validar)(const QString&))
{
    try {
        validar(codigo);
        return true;
    } catch (const ElementoTabelaInvalidoException&) {
        return false;
    }
}

// An empty field: an error for the activities that require it, a warning
// for those that only ought to have it.
void exigir(bool vazio, const QString& codigo, const QStringList& avisos, const QString& mensagem)
{
    if (!vazio)
        return;
    // The required list is tried first, so an error always wins over a warning for the same code.
    if (kAtividadesObrigatorias.contains(codigo))
        throw EErroVaxo(mensagem);
    if (avisos.contains(codigo))
        throw EAvisoVaxo(mensagem);
}

} // namespace

bool IdentificacaoAR::numeroWJBValido(const QString& numero)
{
    // Leading and trailing spaces are ignored, so " 12345678 " is tested as eight characters.
    const QStringView n = QStringView(numero).trimmed();
    if (n.size() != 8)
        return false;
    int soma = 0;
    for (int i = 0; i < 8; ++i) {
        // Every one of the eight characters must be a digit, the check digit included.
        if (!n.at(i).isDigit() || n.at(i).digitValue() < 0)
            return false;
        if (i < 7)
            soma += (8 - i) * n.at(i).digitValue();
    }
    // Worked example for "12345678": the sum is 8+14+18+20+20+18+14 = 112, and the remainder is 2.
    // The expected digit is 9, and the last character is 8, so the number fails.
    const int resto = soma % 11;
    // Remainders 0 and 1 both give the check digit 0.
    const int digito = resto > 1 ? 11 - resto : 0;
    return digito == n.at(7).digitValue();
}

void IdentificacaoAR::validarCodigo(const QString& codigo)
{
    // A blank code gets its own message before the table is consulted.
    if (TClasseStr::EmBranco(codigo))
        throw EErroVaxo(QStringLiteral("Informe primeiramente o código da atividade."));
    if (!codigoNaTabela(codigo, &Validador::validarTipoAtividadeRural))
        throw EErroVaxo(QStringLiteral("Código da Atividade Rural inválido."));
}

void IdentificacaoAR::validarCondicaoExploracao(const QString& condicao)
{
    if (!codigoNaTabela(condicao, &Validador::validarCondicaoExploracao))
        throw EErroVaxo(QStringLiteral("Condição da Exploração inválida."));
}

void IdentificacaoAR::validarNomeImovel(const QString& codigo, const QString& nome)
{
    if (TClasseStr::EmBranco(nome) && kAtividadesObrigatorias.contains(codigo))
        throw EErroVaxo(QStringLiteral("Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel."));
}

void IdentificacaoAR::verificarPendencias(ListaPendencias& lista, int numero, int lado) const
{
    // The caption is built once per side and lives as long as the program, so holding it by
    // reference is enough.
    const QString& ficha = LadoAR::fichaDe<kFicha>(lado);

    Pendencia::verificar(lista, numero, kCampoCodigo, ficha, [this] { validarCodigo(codigo_); });

    Pendencia::verificar(lista, numero, kCampoNome, ficha, [this] {
        exigir(TClasseStr::EmBranco(nomeImovel_), codigo_, kAvisosNome,
               QStringLiteral("Nome do imóvel não informado."));
    });
    Pendencia::verificar(lista, numero, kCampoLocalizacao, ficha, [this] {
        exigir(TClasseStr::EmBranco(localizacaoImovel_), codigo_, kAvisosImovel,
               QStringLiteral("Localização do imóvel não informada."));
    });
    Pendencia::verificar(lista, numero, kCampoArea, ficha, [this] {
        exigir(area_ == 0.0, codigo_, kAvisosImovel, QStringLiteral("Área do imóvel não informada."));
    });

    Pendencia::verificar(lista, numero, kCampoParticipacao, ficha, [this] {
        // Any share outside 0 to 100 is an error, though the message names only the upper bound.
        if (participacao_ > 100.0 || participacao_ < 0.0)
            throw EErroVaxo(QStringLiteral("Percentual de participação não pode ser maior que 100,00."));
    });

    Pendencia::verificar(lista, numero, kCampoCondicao, ficha, [this] {
        // The table check runs first, so an unknown condition is reported before any share rule.
        validarCondicaoExploracao(condicaoExploracao_);
        // Condition 1 demands exactly 100. Conditions 2 and 3 reject 100 or more, so a condominium
        // at 100.0 fails. Other valid conditions have no share rule.
        if (condicaoExploracao_ == u"1" && participacao_ != 100.0)
            throw EErroVaxo(
                QStringLiteral("Para proprietário único ou posseiro, o percentual de participação é sempre 100%%."));
        if ((condicaoExploracao_ == u"2" || condicaoExploracao_ == u"3") && participacao_ >= 100.0)
            throw EErroVaxo(
                QStringLiteral("Para condomínio ou parceria, o percentual de participação não pode ser de 100%%."));
    });

    // The rural register exists only for properties in Brazil.
    if (lado == LadoAR::kBrasil) {
        // A bad register number is only a warning, never an error.
        Pendencia::verificar(lista, numero, kCampoWJB, ficha, [this] {
            if (!numeroWJBValido(numeroWJB_))
                throw EAvisoVaxo(QStringLiteral("Número do imóvel na WJB inválido."));
        });
    }
}
