#include "DocumentoVCTXT.h"

#include "TRegistroHeaderVCTXT.h"

#include "core/EInvalido.h"
#include "core/Formatador.h"
#include "delivery/HashAdaptor.h"
#include "delivery/TRegistroVCTXT.h"

namespace {

constexpr int kTamanhoControle = 10;

bool tipoVariacaoCambial(const QString& tipo)
{
    return tipo.size() == 2 && tipo.at(0) == u'7' && tipo.at(1) >= u'0' && tipo.at(1) <= u'8';
}

std::unique_ptr<TRegistroTXT> novoRegistro(const QString& tipo)
{
    if (tipo == TRegistroHeaderVCTXT::kTipo)
        return std::make_unique<TRegistroHeaderVCTXT>();
    return std::make_unique<TRegistroVCTXT>(tipo);
}

// The field's columns of the line, as they are.
QString textoDoCampo(const TRegistroTXT& registro, const QString& linha, const QString& nome)
{
    for (const auto& campo : registro.getCampos())
        if (campo.getCampo().getNome() == nome)
            return linha.mid(campo.getInicio(), campo.getCampo().getTamanho());
    return QString();
}

QString mensagemSistema()
{
    return QStringLiteral("Arquivo não foi gerado pelo Programa MOKA 2002.\rOperação cancelada.");
}

} // namespace

DocumentoVCTXT::DocumentoVCTXT(const QString& caminho)
    : DocumentoTXT(kFamilia, caminho)
{
}

QStringList DocumentoVCTXT::gerarLinhas(const ListaRegistrosTXT& registros) const
{
    QStringList linhas;
    for (const auto& registro : registros) {
        if (registro->getTipo() != TRegistroHeaderVCTXT::kTipo) {
            const QString linha = Formatador::normalizaTexto(registro->getLinha());
            registro->campo(QStringLiteral("NR_CONTROLE"))
                .setTexto(HashAdaptor::crcTexto(linha.left(registro->getTamanho() - kTamanhoControle)));
        }
        linhas.append(registro->getLinha());
    }
    return linhas;
}

ListaRegistrosTXT DocumentoVCTXT::lerRegistros(const QStringList& linhas, int /*familia*/, const QString& tipo) const
{
    ListaRegistrosTXT registros;
    for (const QString& linha : linhas) {
        auto registro = novoRegistro(tipo);
        registro->setLinha(linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}

void DocumentoVCTXT::verificarHeader(const IdDeclaracao& id) const
{
    // A file without the header (another program's file, or a declaration
    // file) is not this program's export.
    const QStringList& linhas = getLinhas();
    if (linhas.isEmpty() || !linhas.first().startsWith(TRegistroHeaderVCTXT::kTipo))
        throw EInvalido(mensagemSistema());
    const QString& primeira = linhas.first();
    // The system code first: a header of another program may have another
    // length.
    if (primeira.left(kSistema.size()) != kSistema)
        throw EInvalido(mensagemSistema());
    // Only the system code and the CPF are read; the other fields are the
    // other program's business, so their content does not refuse the file.
    TRegistroHeaderVCTXT header;
    if (primeira.size() != TRegistroHeaderVCTXT::kTamanho)
        header.setLinha(primeira); // refused with the length message
    if (textoDoCampo(header, primeira, QStringLiteral("NR_CPF")) != id.getCPF())
        throw EInvalido(QStringLiteral("Declaração não pertence ao CPF ") + id.getCPFFormatado()
                        + QStringLiteral(".\rOperação cancelada."));
}

void DocumentoVCTXT::verificarLinhas() const
{
    const QStringList& linhas = getLinhas();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        // The check works on a buffer of fixed size; a longer line could only
        // be compared in part, so it counts as damaged.
        bool confere = linha.size() > kTamanhoControle && linha.size() <= HashAdaptor::kTamanhoBuffer;
        if (confere) {
            const QString normalizada = Formatador::normalizaTexto(linha);
            confere = HashAdaptor::crcTexto(normalizada.left(linha.size() - kTamanhoControle))
                == linha.right(kTamanhoControle);
        }
        if (!confere)
            throw EInvalido(QStringLiteral("Registro ") + linha.left(2)
                            + QStringLiteral(" inválido no arquivo de declaração."));
    }
}

ListaRegistrosTXT DocumentoVCTXT::registrosVariacaoCambial() const
{
    ListaRegistrosTXT registros;
    const QStringList& linhas = getLinhas();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString tipo = linhas.at(i).left(2);
        if (!tipoVariacaoCambial(tipo))
            continue;
        ListaRegistrosTXT lido = lerRegistros({linhas.at(i)}, kFamilia, tipo);
        registros.push_back(std::move(lido.front()));
    }
    return registros;
}
