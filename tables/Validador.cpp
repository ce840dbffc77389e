/*
 * Checks single field values: identification numbers by their modulus-11 check digits; dates,
 * names, phone codes, postal codes and money amounts by their shape; and codes through the
 * CadastroTabelas singleton. Each validar method either returns or throws an exception of its
 * kind. The anonymous helpers work on QStringView, so the checks read their input without copying
 * it. Every digit check goes through digitoDe, which sums each digit times its weight and maps the
 * modulus-11 remainder by rule. digitoConfere compares that result with the number's last digit.
 */
#include "Validador.h"

#include "CadastroTabelas.h"
#include "ElementoTabela.h"
#include "Representacao.h"

#include "core/EInvalido.h"
#include "core/Formatador.h"
#include "core/Formatos.h"
#include "core/TClasseStr.h"

#include <QStringList>
#include <cmath>

namespace {

// Dates are accepted from year kAnoMinimo (1873) to kAnoBase (2002), both inclusive.
constexpr int kAnoBase = 2002;
constexpr int kAnoMinimo = 2003 - 130;

// This is true for the empty view as well, so the callers test the length first.
bool soDigitos(QStringView texto)
{
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Splits on single spaces only and drops empty pieces, so "ANA  MARIA" and " ANA MARIA " both give
// two parts; a tab stays inside its part.
QList<QStringView> partesNome(QStringView nome)
{
    return nome.split(u' ', Qt::SkipEmptyParts);
}

// Characters are compared exactly, so case matters: "AAA" matches and "AaA" does not.
bool tresIguaisSeguidos(QStringView parte)
{
    for (qsizetype i = 2; i < parte.size(); ++i) {
        if (parte[i] == parte[i - 1] && parte[i] == parte[i - 2])
            return true;
    }
    return false;
}

bool ehInteiro(const QString& texto)
{
    bool ok = false;
    texto.toInt(&ok);
    return ok;
}

// The value of a digit; ASCII digits, which every number here is made of,
// without asking the Unicode tables.
int valorDigito(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : c.digitValue();
}

// The check digit worked out on views, so that checking the numbers of ten
// thousand payments makes no copies of them.
int digitoDe(QStringView digitos, QStringView pesos, int regra)
{
    const qsizetype n = digitos.size();
    int soma = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // With no weights, the weight runs from n+1 at the first digit down to 2 at the last.
        // Given weights are read as one digit per character, and only the first n of them are
        // used.
        const int peso = pesos.isEmpty() ? static_cast<int>(n + 1 - i) : valorDigito(pesos.at(i));
        soma += valorDigito(digitos.at(i)) * peso;
    }
    // The value of resto lies in 1..11. For example, CPF 11144477735 has body 111444777, which
    // sums to 162 under weights 10..2; 162 % 11 = 8 and 11 - 8 = 3, its tenth digit. Any rule
    // other than 1 or 2 leaves 10 and 11 as they are.
    int resto = 11 - soma % 11;
    if (regra == 2 && (resto == 10 || resto == 11))
        resto = 0;
    else if (regra == 1 && resto == 10)
        resto = 0;
    else if (regra == 1 && resto == 11)
        resto = 1;
    return resto;
}

bool digitoConfere(QStringView numero, QStringView pesos, int regra)
{
    // The last character is the check digit and must be an ASCII digit. An empty number fails here
    // instead of leaving an empty body.
    if (numero.isEmpty() || !soDigitos(numero.last(1)))
        return false;
    const QStringView corpo = numero.chopped(1);
    // The weights must cover every digit; a short weight text is no match.
    if (!pesos.isEmpty() && pesos.size() < corpo.size())
        return false;
    return digitoDe(corpo, pesos, regra) == valorDigito(numero.back());
}

} // namespace

int Validador::calcularDigito(const QString& digitos, const QString& pesos, int regra)
{
    // The QString converts to a QStringView here, so the wrapper copies nothing.
    return digitoDe(digitos, pesos, regra);
}

bool Validador::conferirDigito(const QString& numero, const QString& pesos, int regra)
{
    return digitoConfere(numero, pesos, regra);
}

void Validador::validarCPF(const QString& texto)
{
    // Read in place: the pending-item check runs this over every CPF of a
    // declaration, and a copy would write to each one's text.
    const QStringView cpf = QStringView(texto).trimmed();
    // Surrounding blanks are ignored, and a CPF made only of blanks is reported as blank rather
    // than invalid.
    if (cpf.isEmpty())
        throw ECpfInvalido(QStringLiteral("Número de inscrição no CPF em branco"));

    // Eleven digits can match only one of these whole.
    const auto reservado = [&cpf] {
        return cpf == QLatin1StringView("00000000000") || cpf == QLatin1StringView("00000000191")
            || cpf == QLatin1StringView("99999999999");
    };
    // The length test comes first so that first(10) is in range. The first digit check verifies
    // digit ten against the nine before it; the second verifies digit eleven against all ten. For
    // 11144477735, the ten digits sum to 204 under weights 11..2, 204 % 11 = 6, and 11 - 6 = 5.
    const bool valido = cpf.size() == 11 && soDigitos(cpf) && !reservado()
        && digitoConfere(cpf.first(10), {}, 2) && digitoConfere(cpf, {}, 2);
    if (!valido)
        throw ECpfInvalido(QStringLiteral("Número de inscrição no CPF inválido"));
}

void Validador::validarCNPJ(const QString& cnpj)
{
    // The explicit weights run 5,4,3,2,9..2 over twelve digits and 6,5,4,3,2,9..2 over thirteen.
    // The length test precedes first(13), and the text is checked as given, without trimming.
    const bool valido = cnpj.size() == 14 && soDigitos(cnpj)
        && digitoConfere(QStringView(cnpj).first(13), u"543298765432", 2)
        && digitoConfere(cnpj, u"6543298765432", 2);
    if (!valido)
        throw ECNPJInvalido(QStringLiteral("Número de inscrição no CNPJ inválido"));
}

void Validador::validarNI(const QString& ni)
{
    // The choice is made by the untrimmed length alone; any length other than 11 or 14 is rejected
    // before a digit is read.
    if (ni.size() == 11)
        validarCPF(ni);
    else if (ni.size() == 14)
        validarCNPJ(ni);
    else
        throw ENIInvalido(QStringLiteral("Tamanho de CNPJ/CPF inválido"));
}

void Validador::validarTituloEleitor(const QString& titulo)
{
    if (TClasseStr::EmBranco(titulo))
        throw ETituloEleitorInvalido(QStringLiteral("Número do título eleitoral em branco. Informe-o, se houver"));

    bool valido = titulo.size() == 13 && soDigitos(titulo);
    if (valido) {
        // Characters 10 and 11 hold the state number that picks the rule. The first check joins
        // the first nine digits with character 12 as their check digit. The second takes
        // characters 10 to 13, so the state digits and the first check digit are verified by the
        // last one.
        const int estado = titulo.mid(9, 2).toInt();
        const int regra = estado == 1 || estado == 2 ? 1 : 2;
        valido = conferirDigito(titulo.left(9) + titulo[11], QString(), regra)
            && conferirDigito(titulo.mid(9, 4), QString(), regra);
    }
    if (!valido)
        throw ETituloEleitorInvalido(QStringLiteral("Número do título eleitoral inválido"));
}

void Validador::validarData(const QString& texto)
{
    const QDate data = Formatos::paraData(texto);
    if (!data.isValid())
        throw EDataInvalida(QStringLiteral("Data inválida"));
    const int ano = data.year();
    // This test runs before the minimum-year test so that three-digit years get their own message,
    // even though they also fall below kAnoMinimo.
    if (ano >= 100 && ano <= 999)
        throw EDataInvalida(QStringLiteral("O ano informado tem 3 dígitos. Corrija-o"));
    if (ano < kAnoMinimo)
        throw EDataInvalida(QStringLiteral("Data inválida."));
    if (ano > kAnoBase)
        throw EDataInvalida(QStringLiteral("Data inválida"));
}

void Validador::validarNome(const QString& texto)
{
    const QStringView nome = QStringView(texto).trimmed();
    // Characters are tested before the length, so a long name that contains a digit reports the
    // digit.
    for (const QChar c : nome) {
        if (c.isDigit())
            throw ENomeInvalido(QStringLiteral("Nome não pode ter números"));
        if (c == u'\'' || c == u',')
            throw ENomeInvalido(QStringLiteral("Nome tem caracteres inválidos"));
    }
    if (nome.size() > 60)
        throw ENomeInvalido(QStringLiteral("Nome tem mais que 60 caracteres"));

    const QList<QStringView> partes = partesNome(nome);
    if (partes.size() < 2)
        throw ENomeInvalido(QStringLiteral("Nome tem menos de 2 partes"));
    if (partes.size() > 15)
        throw ENomeInvalido(QStringLiteral("Nome tem mais de 15 partes"));

    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QStringView parte = partes[i];
        if (i == 0 && parte.size() == 1)
            throw ENomeInvalido(QStringLiteral("Primeira parte do nome tem somente um caracter"));
        if (parte.size() > 20)
            throw ENomeInvalido(QStringLiteral("Parte do nome tem mais de 20 caracteres"));
        // A final "III" is allowed, as in "JOSE SILVA III"; the same part anywhere else, or "IIII"
        // at the end, fails.
        const bool romanoFinal = i == partes.size() - 1 && parte == u"III";
        if (tresIguaisSeguidos(parte) && !romanoFinal)
            throw ENomeInvalido(QStringLiteral("Nome com 3 caracteres iguais consecutivos"));
        // The length test keeps the normalizing call away from every other first part; only a
        // seven-character first part is normalized and compared.
        if (i == 0 && parte.size() == 7 && Formatador::normalizaTexto(parte.toString()) == u"ESPOLIO")
            throw ENomeEspolioInvalido(QStringLiteral(
                "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO"));
    }
}

int Validador::contarPartesNome(const QString& nome)
{
    // Uses the same split as validarNome, so blanks around or between the parts do not count.
    return static_cast<int>(partesNome(nome).size());
}

QString Validador::obterParteNome(const QString& nome, int n)
{
    const QList<QStringView> partes = partesNome(nome);
    // The index n counts from 1; zero, negative numbers and numbers past the last part give the
    // empty text.
    return n >= 1 && n <= partes.size() ? partes[n - 1].toString() : QString();
}

void Validador::validarDDD(const QString& ddd)
{
    // The integer test comes first, so "1a" reports an invalid DDD and "123" reports the wrong
    // length.
    if (!ehInteiro(ddd))
        throw EDDDInvalido(QStringLiteral("DDD inválido"));
    if (ddd.size() != 2)
        throw EDDDInvalido(QStringLiteral("O campo DDD deve ter 2 dígitos"));
}

void Validador::validarDDI(const QString& ddi)
{
    if (!ehInteiro(ddi))
        throw EDDDInvalido(QStringLiteral("DDI inválido."));
    // Up to four digits are accepted, whatever the message says.
    if (ddi.size() > 4)
        throw EDDDInvalido(QStringLiteral("O campo DDI deve ter 2 dígitos"));
}

void Validador::validarCEP(const QString& cep)
{
    // Only the length is tested here.
    if (cep.size() != 8)
        throw ECepInvalido(QStringLiteral("CEP inválido. Informe-o com oito dígitos numéricos"));
}

void Validador::validarUF(const QString& codigo)
{
    // The code alone forms the element that is looked up; the table is the one CadastroTabelas
    // returns, dereferenced as given.
    auto& cadastro = CadastroTabelas::getInstancia();
    cadastro.validarElemento(ElementoTabela(codigo), *cadastro.recuperarUFs());
}

void Validador::validarNaturezaOcupacao(const QString& codigo)
{
    auto& cadastro = CadastroTabelas::getInstancia();
    cadastro.validarElemento(ElementoTabela(codigo), *cadastro.recuperarNaturezaOcupacao());
}

void Validador::validarOcupacaoPrincipal(const QString& codigo)
{
    // Goes through the cadastro's own occupation check instead of a lookup in a single table.
    CadastroTabelas::getInstancia().validarOcupacaoPrincipal(ElementoTabela(codigo));
}

void Validador::validarCondicaoExploracao(const QString& codigo)
{
    auto& cadastro = CadastroTabelas::getInstancia();
    cadastro.validarElemento(ElementoTabela(codigo), *cadastro.recuperarCondicoesExploracao());
}

void Validador::validarTipoAtividadeRural(const QString& codigo)
{
    auto& cadastro = CadastroTabelas::getInstancia();
    cadastro.validarElemento(ElementoTabela(codigo), *cadastro.recuperarTipoAtividadesRurais());
}

void Validador::validarRepresentacao(const QString& codigo)
{
    auto& cadastro = CadastroTabelas::getInstancia();
    // A representation with only its code set is what the lookup compares.
    Representacao representacao;
    representacao.setCodigo(codigo);
    cadastro.validarRepresentacao(representacao, *cadastro.recuperarRepresentacoes());
}

void Validador::validarValor(double valor)
{
    // Eleven digits before the comma is what every amount field holds.
    if (!std::isfinite(valor) || std::floor(std::fabs(valor)) >= 1e11)
        throw EValorMonetarioInvalido(QStringLiteral("Valor informado excede o tamanho do campo"));
    // Rounding to cents and comparing with a tolerance absorbs binary error. For example, 12.34
    // differs from its rounded value by far less than 0.0001 and passes, while 12.347 rounds to
    // 12.35, differs by 0.003 and fails.
    const double centavos = std::round(valor * 100.0) / 100.0;
    if (std::fabs(valor - centavos) >= 0.0001)
        throw EValorMonetarioInvalido(QStringLiteral("Parte fracionária com mais de dois dígitos"));
}

void Validador::validarValorPositivo(double valor)
{
    // The sign is tested first, so a large negative amount reports the sign rather than the size;
    // zero passes.
    if (valor < 0)
        throw EValorMonetarioNegativo(QStringLiteral("Valor negativo"));
    validarValor(valor);
}
