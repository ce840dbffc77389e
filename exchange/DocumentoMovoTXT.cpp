/*
 * Reads and checks the capital-gains program's export. Lines become TRegistroMovoTXT records of
 * the type the caller asks, and are written back unchanged. verificarHeader checks a parsed "MO"
 * header's system code and CPF. verificarLinhas recomputes each later line's five check digits
 * with digitoLinha over the line's code-page bytes.
 */
#include "DocumentoMovoTXT.h"

#include "LeiautesMovoTXT.h"
#include "TRegistroMovoTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"

namespace {

// Weights run 1, 2, … 29 and then start again at 1.
constexpr int kPesoMaximo = 29;

// The line as the bytes the file held: the document decodes each byte to
// one character, and the code page gives the same byte back.
QByteArray bytesDaLinha(const QString& linha)
{
    return Cp1252::codificar(linha);
}

} // namespace

DocumentoMovoTXT::DocumentoMovoTXT(const QString& caminho)
    : DocumentoTXT(LeiautesMovoTXT::kFamiliaMovo, caminho)
{
}

QStringList DocumentoMovoTXT::gerarLinhas(const ListaRegistrosTXT& registros) const
{
    QStringList linhas;
    for (const auto& registro : registros)
        linhas.append(registro->getLinha());
    return linhas;
}

ListaRegistrosTXT DocumentoMovoTXT::lerRegistros(const QStringList& linhas, int /*familia*/, const QString& tipo) const
{
    ListaRegistrosTXT registros;
    for (const QString& linha : linhas) {
        auto registro = std::make_unique<TRegistroMovoTXT>(tipo);
        registro->setLinha(linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}

void DocumentoMovoTXT::verificarHeader(const IdDeclaracao& id, const TRegistroTXT& header)
{
    // The system code is tested before the CPF, so a file from another program is named as such
    // whatever CPF it carries.
    if (header.campo(QStringLiteral("SISTEMA")).getTexto() != u"MOVO2002")
        throw EInvalido(QStringLiteral("Arquivo não foi gerado pelo Programa MOVO 2002.\rOperação cancelada."));
    if (header.campo(QStringLiteral("NR_CPF")).getTexto() != id.getCPF())
        throw EInvalido(QStringLiteral("Declaração não pertence ao CPF ") + id.getCPFFormatado()
                        + QStringLiteral(".\rOperação cancelada."));
}

void DocumentoMovoTXT::verificarLinhas() const
{
    const QStringList& linhas = getLinhas();
    // Starts at 1 because the header line carries no check digits.
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        // A line shorter than the five digits, or whose body exceeds 1024 characters, is refused
        // before any sum is taken.
        const bool cabe = linha.size() >= kTamanhoDigitos && linha.size() <= kTamanhoMaximoCorpo + kTamanhoDigitos;
        if (!cabe
            || digitoLinha(bytesDaLinha(linha.left(linha.size() - kTamanhoDigitos))) != linha.right(kTamanhoDigitos))
            throw EInvalido(QStringLiteral("Registro ") + linha.left(2) + QStringLiteral(" inválido no arquivo de declaração."));
    }
}

QString DocumentoMovoTXT::digitoLinha(const QByteArray& corpo)
{
    qint64 soma = 0;
    int peso = 1;
    for (const char c : corpo) {
        // Each byte is read unsigned, so bytes above 127 count as 128 to 255. For example, body
        // "AB" gives 65 % 11 = 10 times 1, plus 66 % 11 = 0 times 2, a sum of 10.
        soma += (static_cast<unsigned char>(c) % 11) * peso;
        peso = peso == kPesoMaximo ? 1 : peso + 1;
    }
    // Only the sum's last five decimal digits are kept, left-padded with zeros, so a sum of 10
    // becomes "00010" and 1234567 becomes "34567".
    return QString::number(soma % 100000).rightJustified(kTamanhoDigitos, u'0');
}
