/*
 * Opens the receipt control file as it is constructed. It reads the file and requires at least one
 * line, then checks the clear control number of the first line against the scrambled characters as
 * stored. It then keeps the record unscrambled for getRegistro and confereAssinatura. Each failure
 * is raised as EErroVaxo, with a message chosen by the step that failed.
 */
#include "DocumentoControlBin.h"

#include "HashAdaptor.h"
#include "LeiautesTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "core/Evaxo.h"

namespace {

const QString kErroLeitura = QStringLiteral("Erro lendo arquivo Control.Bin");
const QString kInvalido = QStringLiteral("Arquivo Control.Bin inválido");
const QString kCorrompido = QStringLiteral(
    "Arquivo de recibo de entrega da declaração corrompido. O recibo não será impresso.");

// Width of the clear control number at the end of the record; every character before it belongs to
// the scrambled part.
constexpr int kTamanhoControle = 10;

} // namespace

DocumentoControlBin::DocumentoControlBin(const QString& caminho)
    : DocumentoTXT(LeiautesTXT::kFamiliaControlBin, caminho)
    , registro_(std::make_unique<TRegistroVAXOTXT>(LeiautesTXT::kFamiliaControlBin, QString()))
{
    try {
        // Any failure to open or read the file becomes the one reading error, whatever the
        // underlying exception said.
        ler();
    } catch (const Excecao&) {
        throw EErroVaxo(kErroLeitura);
    }
    if (getLinhas().isEmpty())
        throw EErroVaxo(kErroLeitura);

    const QString linha = getLinhas().first();
    // The scrambled part's width comes from the record's layout length less the control, not from
    // the line's own length.
    const int tamanhoDados = registro_->getTamanho() - kTamanhoControle;
    try {
        // The line is set as read only so that NR_CONTROLE can be taken from its layout position;
        // the control covers the scrambled text, so the check comes before unscrambling.
        registro_->setLinha(linha);
        if (calcularControle(linha.left(tamanhoDados)) != registro_->campo(QStringLiteral("NR_CONTROLE")).getTexto())
            throw EErroVaxo(kInvalido);
        // Only the data part is unscrambled; the control is kept as read.
        registro_->setLinha(embaralhar(linha.left(tamanhoDados)) + linha.mid(tamanhoDados));
    } catch (const EErroVaxo&) {
        throw;
    } catch (const Excecao&) {
        throw EErroVaxo(kCorrompido);
    }
}

DocumentoControlBin::~DocumentoControlBin() = default;

QStringList DocumentoControlBin::gerarLinhas(const ListaRegistrosTXT& registros) const
{
    // Only the receiving side writes this file; the lines are given as the
    // records hold them.
    QStringList linhas;
    for (const auto& registro : registros)
        linhas.append(registro->getLinha());
    return linhas;
}

ListaRegistrosTXT DocumentoControlBin::lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const
{
    ListaRegistrosTXT registros;
    for (const QString& linha : linhas) {
        auto registro = std::make_unique<TRegistroVAXOTXT>(familia, tipo);
        registro->setLinha(linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}

bool DocumentoControlBin::confereAssinatura(const QString& assinatura) const
{
    // An exact comparison with the field's text, with no trimming.
    return assinatura == registro_->campo(QStringLiteral("ASSINATURA")).getTexto();
}

QString DocumentoControlBin::embaralhar(const QString& texto)
{
    QByteArray bytes = Cp1252::codificar(texto);
    for (char& b : bytes)
        b = static_cast<char>(static_cast<unsigned char>(b) ^ kMascara);
    return Cp1252::decodificar(bytes);
}

QString DocumentoControlBin::calcularControle(const QString& embaralhado)
{
    const QByteArray bytes = Cp1252::codificar(embaralhado);
    const std::uint32_t inicial = 0;
    return HashAdaptor::formatarControle(HashAdaptor::CRC32(bytes.constData(), bytes.size(), &inicial));
}
