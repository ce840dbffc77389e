/*
 * Holds one payment or donation and produces its pending items. The declarant's CPF, given at
 * construction, lets the beneficiary check reject a beneficiary with the declarant's own number.
 * pendenciaNI picks the first failing beneficiary-number test, and verificarPendencias merges it
 * with the name test into at most one item, then checks the code and both amounts.
 */
#include "Pagamento.h"

#include "core/TClasseStr.h"
#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

Pagamento::Pagamento(QString cpfDeclarante) : cpfDeclarante_(std::move(cpfDeclarante)) {}

void Pagamento::setNIBeneficiario(const QString& ni)
{
    niBeneficiario_ = TClasseStr::RetiraMascara(ni);
}

bool Pagamento::isVazio() const
{
    // Only these five fields decide emptiness; the declarant's CPF does not count.
    return nome_.isEmpty() && codigo_.isEmpty() && niBeneficiario_.isEmpty() && valorPago_ == 0.0
        && valorDedutivel_ == 0.0;
}

void Pagamento::validarCodigo(const QString& codigo)
{
    try {
        CadastroTabelas& tabelas = CadastroTabelas::getInstancia();
        tabelas.validarElemento(ElementoTabela(codigo), *tabelas.recuperarTipoPagamentos());
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código de pagamentos e doações em branco ou inválido"));
    }
}

void Pagamento::validarValorDedutivel(const QString& codigo, double valorPago, double valorDedutivel)
{
    // A plain search in the list of codes, as the rule has always been
    // applied; an empty code is found in it too.
    static const QString codigosLimitados = QStringLiteral("01_02_03_04_05_09");
    // The search is for a substring, not a whole code. Code "05" with 100 paid and 150 deductible
    // fails, and so does code "3", since "03" contains it. Code "06" is never limited.
    if (codigosLimitados.contains(QStringView(codigo).trimmed()) && valorDedutivel > valorPago)
        throw EErroVaxo(QStringLiteral("Valor Reembolsado ou Parcela Não Dedutível maior que valor pago"));
}

std::optional<Pendencia> Pagamento::pendenciaNI(int numero) const
{
    // The tests run in order: blank first, then validity, then equality to the declarant.
    if (TClasseStr::EmBranco(niBeneficiario_))
        return Pendencia(false, numero, QStringLiteral("Número de inscrição no CNPJ/CPF do beneficiário em branco"),
                         kCampoNI, kFicha);
    try {
        Validador::validarNI(niBeneficiario_);
    } catch (const EInvalido&) {
        return Pendencia(false, numero, QStringLiteral("Número de inscrição no CNPJ/CPF inválido"), kCampoNI, kFicha);
    }
    // This is reached only for a valid number, which is compared with the declarant's CPF as
    // stored.
    if (niBeneficiario_ == cpfDeclarante_)
        return Pendencia(true, numero,
                         QStringLiteral("Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante"),
                         kCampoNI, kFicha);
    return std::nullopt;
}

void Pagamento::verificarPendencias(ListaPendencias& lista, int numero) const
{
    Pendencia::verificar(lista, numero, kCampoCodigo, kFicha, [this] { validarCodigo(codigo_); });

    // The beneficiary gives one item at most: the first of its tests that fails.
    std::optional<Pendencia> ni = pendenciaNI(numero);
    // isEmpty and EmBranco differ here. An empty name with a bad number gives the combined item. A
    // name of only spaces with a bad number takes the next branch, so the number's own item is
    // dropped.
    if (nome_.isEmpty() && ni)
        lista.emplace_back(true, numero, QStringLiteral("Nome do beneficiário não preenchido  e CNPJ/CPF inválido."),
                           kCampoNome, kFicha);
    else if (TClasseStr::EmBranco(nome_))
        lista.emplace_back(false, numero, QStringLiteral("Nome do Beneficiário ausente"), kCampoNome, kFicha);
    else if (ni)
        lista.push_back(*ni);

    Pendencia::verificar(lista, numero, kCampoValorPago, kFicha, [this] {
        // A zero payment is only a warning.
        if (valorPago_ == 0.0)
            throw EAvisoVaxo(QStringLiteral("Valor do pagamento/doação não informado"));
    });

    Pendencia::verificar(lista, numero, kCampoValorDedutivel, kFicha,
                         [this] { validarValorDedutivel(codigo_, valorPago_, valorDedutivel_); });

    Pendencia::comoErro(lista, numero, kCampoValorPago, kFicha, [this] { Validador::validarValorPositivo(valorPago_); });
    Pendencia::comoErro(lista, numero, kCampoValorDedutivel, kFicha,
                        [this] { Validador::validarValorPositivo(valorDedutivel_); });
}
