#include "DocumentoAjusteTXT.h"

#include "HashAdaptor.h"
#include "LeiauteBytesTXT.h"
#include "LeiautesTXT.h"
#include "TRegistroVCTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "core/Formatador.h"

#include <QFileInfo>

#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace {

const QString kTipoHeader = QStringLiteral("VA");
const QString kTipoTrailer = QStringLiteral("T9");
constexpr int kTamanhoControle = 10;

// A reference dynamic_cast throws std::bad_cast when the record is not a TRegistroVAXOTXT.
TRegistroVAXOTXT& comoRegistroVAXO(TRegistroTXT& registro)
{
    return dynamic_cast<TRegistroVAXOTXT&>(registro);
}

// The columns of a record type, named by the two bytes that start its lines,
// or none when the type has no record to read it. Made once per process: the
// layouts are fixed, and each file names the same few types.
const LeiauteBytesTXT* leiauteBytes(int familia, std::uint16_t tipo)
{
    // The map is shared by every caller in the process, so each lookup and insert is done under
    // the lock.
    static std::mutex trava;
    static std::map<std::pair<int, std::uint16_t>, std::optional<LeiauteBytesTXT>> leiautes;
    const std::lock_guard travado(trava);
    // The first request for a key stores an empty optional. A type whose layout throws Excecao
    // keeps that empty value and returns nullptr from then on, without trying again.
    auto [leiaute, novo] = leiautes.try_emplace({familia, tipo});
    if (novo) {
        // The key holds the first byte in its high half; for "70" it is split back into '7' and
        // '0'.
        const char bytes[] = {static_cast<char>(tipo >> 8), static_cast<char>(tipo & 0xFF)};
        const QString texto = Cp1252::decodificar(QByteArrayView(bytes, 2));
        try {
            if (DocumentoAjusteTXT::tipoVariacaoCambial(texto))
                leiaute->second.emplace(TRegistroVCTXT(texto));
            else
                leiaute->second.emplace(TRegistroVAXOTXT(familia, texto));
        } catch (const Excecao&) {
        }
    }
    // std::map never moves its nodes on insert and nothing is erased, so the pointer stays valid
    // for the whole process.
    return leiaute->second ? &*leiaute->second : nullptr;
}

// The running CRC of a line as the file holds it, continued from `estado`.
std::uint32_t continuar(const QString& linha, std::uint32_t estado)
{
    return HashAdaptor::crcContinuado(linha, estado);
}

} // namespace

DocumentoAjusteTXT::DocumentoAjusteTXT(int familia, const QString& caminho)
    : DocumentoTXT(familia, caminho)
    , trailer_(std::make_unique<TRegistroVAXOTXT>(familia, kTipoTrailer))
{
    // Every counter starts at zero, so the trailer tells how many lines of
    // each type the batches brought, also when a type brought none.
    for (const auto& campo : trailer_->getCampos()) {
        // Only the QT_ counters are zeroed; the trailer's other fields keep their defaults.
        const QString& nome = campo.getCampo().getNome();
        if (nome.startsWith(u"QT_"))
            trailer_->campo(nome).setInteiro(0);
    }
}

DocumentoAjusteTXT::~DocumentoAjusteTXT() = default;

QStringList DocumentoAjusteTXT::gerarLinhas(const ListaRegistrosTXT& registros) const
{
    QStringList linhas;
    for (const auto& registro : registros) {
        // The line as its control was worked out, when it was.
        QString feita;
        // The header is skipped; its control is set later by atualizarHeader, with the file-name
        // prefix.
        if (registro->getTipo() != kTipoHeader) {
            if (auto* vaxo = dynamic_cast<TRegistroVAXOTXT*>(registro.get())) {
                // calcularControle gives the finished line. Other records leave `feita` null, so
                // their own getLinha is used.
                feita = vaxo->calcularControle();
            } else {
                // The foreign-currency records ("70" to "78") keep their
                // control as an ordinary field, computed the same way.
                const QString linha = Formatador::normalizaTexto(registro->getLinha());
                // The control is crcTexto of the normalised line without its last ten characters.
                // Once stored in the field, it is part of getLinha.
                registro->campo(QStringLiteral("NR_CONTROLE"))
                    .setTexto(HashAdaptor::crcTexto(linha.left(registro->getTamanho() - kTamanhoControle)));
            }
        }
        // Optional records with no content produce no line, so they are not counted in the trailer
        // either.
        if (!registro->isOpcional() || registro->temConteudo())
            linhas.append(feita.isNull() ? registro->getLinha() : feita);
    }
    return linhas;
}

void DocumentoAjusteTXT::adicionarRegistros(ListaRegistrosTXT registros)
{
    const QStringList linhas = gerarLinhas(registros);
    registros.clear();
    if (linhas.isEmpty())
        return;
    adicionarLinhas(linhas);

    // Runs of equal record types, each counted once.
    qsizetype inicio = 0;
    // Counts each run of equal types: types A, A, B, A give A two, then B one, then A one, three
    // for A in all.
    while (inicio < linhas.size()) {
        const QString tipo = linhas.at(inicio).left(2);
        qsizetype fim = inicio + 1;
        while (fim < linhas.size() && linhas.at(fim).left(2) == tipo)
            ++fim;
        contarRegistros(tipo, static_cast<int>(fim - inicio));
        inicio = fim;
    }
}

void DocumentoAjusteTXT::contarRegistros(const QString& tipo, int quantidade)
{
    // Type "10" looks for "QT_R10" without regard to case. A type with no counter of its own still
    // adds to QT_TOTAL.
    const QString contador = QStringLiteral("QT_R") + tipo;
    for (const auto& campo : trailer_->getCampos()) {
        if (campo.getCampo().getNome().compare(contador, Qt::CaseInsensitive) == 0) {
            TCampoTXT& alvo = trailer_->campo(contador);
            alvo.setInteiro(alvo.getInteiro() + quantidade);
            break;
        }
    }
    TCampoTXT& total = trailer_->campo(QStringLiteral("QT_TOTAL"));
    total.setInteiro(total.getInteiro() + quantidade);
}

void DocumentoAjusteTXT::fecharTrailer(const QString& cpf)
{
    trailer_->campo(QStringLiteral("NR_CPF")).setTexto(cpf);
    // The counts are final here, so every batch must be added before this call.
    adicionarLinhas({trailer_->calcularControle()});
}

QString DocumentoAjusteTXT::calcularHash() const
{
    // The header stays out of the chain, since it holds the hash itself.
    const qsizetype ultima = ultimaLinhaDeclaracao();
    // Three routes to the same chain: raw bytes already normalised, cached byte controls that
    // normalise each line, or the decoded lines.
    if (bytesNormalizados()) {
        // Bytes normalised already: the chain runs over them as they are.
        std::uint32_t estado = 0;
        for (qsizetype i = 1; i <= ultima; ++i) {
            const QByteArrayView bytes = bytesLinha(i);
            estado = HashAdaptor::CRC32(bytes.data(), bytes.size(), &estado);
        }
        return HashAdaptor::formatarControle(estado);
    }
    if (temBytes())
        return HashAdaptor::formatarControle(controles().encadear(ultima));
    std::uint32_t estado = 0;
    const QStringList& linhas = getLinhas();
    // Up to the trailer: the receipt part after it is chained from the hash.
    for (qsizetype i = 1; i <= ultima; ++i)
        estado = continuar(linhas.at(i), estado);
    return HashAdaptor::formatarControle(estado);
}

qsizetype DocumentoAjusteTXT::ultimaLinhaDeclaracao() const
{
    // Computed once; later calls return the kept index.
    if (ultimaLinha_)
        return *ultimaLinha_;
    const qsizetype quantidade = quantidadeLinhas();
    // With no trailer, the last line counts as the declaration's end.
    ultimaLinha_ = quantidade - 1;
    for (qsizetype i = 1; i < quantidade; ++i) {
        // With bytes at hand, the raw bytes are compared, so no line has to be decoded.
        const bool trailer = temBytes() ? bytesLinha(i).startsWith("T9") : getLinhas().at(i).startsWith(kTipoTrailer);
        if (trailer) {
            ultimaLinha_ = i;
            break;
        }
    }
    return *ultimaLinha_;
}

const ControlesLinhasTXT& DocumentoAjusteTXT::controles() const
{
    // Built on first use and kept. The same object serves calcularHash, verificarLinhas and
    // verificarRegistros.
    if (!controles_)
        controles_ = std::make_unique<ControlesLinhasTXT>(*this);
    return *controles_;
}

void DocumentoAjusteTXT::atualizarHeader(const QString& hash, bool normalizar)
{
    auto header = lerHeader();
    header->campo(QStringLiteral("NR_HASH")).setTexto(hash);
    // Normalised before the control is computed, so the control covers the text as it is written.
    if (normalizar)
        header->setLinha(Formatador::normalizaTexto(header->getLinha()));
    // The header's control is seeded with the file's name, so a header copied into a differently
    // named file fails verificarHeader.
    header->campo(QStringLiteral("NR_CONTROLE")).setTexto(header->calcularControleComPrefixo(prefixoControle(getCaminho())));
    substituirLinha(0, header->getLinha());
}

void DocumentoAjusteTXT::adicionarRecibo(ListaRegistrosTXT registros, const QString& hash)
{
    // The hash is read as a decimal number, and text that is not a number gives 0.
    std::uint32_t estado = static_cast<std::uint32_t>(hash.toULongLong());
    QStringList linhas;
    for (const auto& registro : registros) {
        TRegistroVAXOTXT& recibo = comoRegistroVAXO(*registro);
        recibo.setLinha(Formatador::normalizaTexto(recibo.getLinha()));
        // R9 receives the chain so far and does not extend it. The other lines extend it after
        // their control is set, so each control is part of the chained text.
        if (recibo.getTipo() == u"R9") {
            recibo.campo(QStringLiteral("NR_HASH")).setTexto(HashAdaptor::formatarControle(estado));
            recibo.calcularControle();
        } else {
            recibo.calcularControle();
            estado = continuar(recibo.getLinha(), estado);
        }
        linhas.append(recibo.getLinha());
    }
    adicionarLinhas(linhas);
}

ListaRegistrosTXT DocumentoAjusteTXT::lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const
{
    ListaRegistrosTXT registros;
    for (const QString& linha : linhas) {
        auto registro = std::make_unique<TRegistroVAXOTXT>(familia, tipo);
        lerRegistro(*registro, linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}

void DocumentoAjusteTXT::lerRegistro(TRegistroVAXOTXT& registro, const QString& linha)
{
    registro.setLinha(linha);
    // Controls are not checked on the header or on lines of the earlier family.
    if (registro.getTipo() != kTipoHeader && registro.getFamilia() != LeiautesTXT::kFamiliaAnterior)
        registro.verificarControle();
}

void DocumentoAjusteTXT::verificarLinhas() const
{
    if (temBytes()) {
        // The byte route checks every line after the header in one pass.
        const qsizetype invalida = controles().primeiraInvalida();
        if (invalida >= 0)
            throw EInvalido(QStringLiteral("Registro ") + linha(invalida).left(2) + QStringLiteral(" inválido no arquivo."));
        return;
    }
    const QStringList& linhas = getLinhas();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        if (!controleDaLinhaConfere(linha))
            throw EInvalido(QStringLiteral("Registro ") + linha.left(2) + QStringLiteral(" inválido no arquivo."));
    }
}

void DocumentoAjusteTXT::verificarRegistros() const
{
    // One record of each type read line after line: reading a line sets
    // every field of its record. A line read from disk that its type's
    // columns clear, with its control matching, is not read at all.
    std::unordered_map<QString, std::unique_ptr<TRegistroVAXOTXT>> registros;
    std::unordered_map<std::uint16_t, const LeiauteBytesTXT*> leiautes;
    const ControlesLinhasTXT* controles = temBytes() ? &this->controles() : nullptr;
    const qsizetype ultima = ultimaLinhaDeclaracao();
    std::uint16_t chaveAnterior = 0;
    bool temAnterior = false;
    const LeiauteBytesTXT* leiauteAnterior = nullptr;
    for (qsizetype i = 1; i <= ultima; ++i) {
        // A shortcut taken only when the control already matches: the layout may clear the line
        // without building a record. Any other line is read in full, and there a wrong control
        // throws.
        if (controles && controles->confere(i)) {
            const QByteArrayView bytes = bytesLinha(i);
            const auto chave = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(0)) << 8
                                                          | static_cast<unsigned char>(bytes.at(1)));
            // Lines come in runs of one type: the last layout is asked first.
            if (chave != chaveAnterior || !temAnterior) {
                // A local cache per call, so the shared layout table and its lock are consulted
                // once per type.
                auto [leiaute, novo] = leiautes.try_emplace(chave, nullptr);
                if (novo)
                    leiaute->second = leiauteBytes(getFamilia(), chave);
                leiauteAnterior = leiaute->second;
                chaveAnterior = chave;
                temAnterior = true;
            }
            if (leiauteAnterior && leiauteAnterior->liberaLinha(bytes))
                continue;
        }
        const QString linha = this->linha(i);
        const QString tipo = linha.left(2);
        // Types 70 to 78 have no TRegistroVAXOTXT; their control is checked against the line text.
        if (tipoVariacaoCambial(tipo)) {
            // Their control is an ordinary field: the line's last ten
            // characters against the control of the rest.
            TRegistroVCTXT registro(tipo);
            registro.setLinha(linha);
            if (!controleDaLinhaConfere(linha))
                throw EInvalido(QStringLiteral("Número de controle inválido no registro ") + tipo);
        } else {
            // One record per type, reused for each line of that type.
            std::unique_ptr<TRegistroVAXOTXT>& registro = registros[tipo];
            if (!registro)
                registro = std::make_unique<TRegistroVAXOTXT>(getFamilia(), tipo);
            lerRegistro(*registro, linha);
        }
    }
}

bool DocumentoAjusteTXT::tipoVariacaoCambial(QStringView tipo)
{
    // True only for the two characters "70" through "78".
    return tipo.size() == 2 && tipo.at(0) == u'7' && tipo.at(1) >= u'0' && tipo.at(1) <= u'8';
}

bool DocumentoAjusteTXT::controleDaLinhaConfere(const QString& linha)
{
    // A line of ten characters or fewer never matches.
    return linha.size() > kTamanhoControle
        && QStringView(linha).right(kTamanhoControle)
            == HashAdaptor::crcTexto(QStringView(linha).left(linha.size() - kTamanhoControle));
}

std::unique_ptr<TRegistroVAXOTXT> DocumentoAjusteTXT::lerHeader() const
{
    // The header alone: the lines after it stay as read.
    const QString primeira = quantidadeLinhas() > 0 ? linha(0) : QString();
    if (!primeira.startsWith(kTipoHeader))
        throw EInvalido(QStringLiteral("Arquivo não é declaração VAXO.\rOperação cancelada."));
    auto header = std::make_unique<TRegistroVAXOTXT>(getFamilia(), kTipoHeader);
    header->setLinha(primeira);
    return header;
}

void DocumentoAjusteTXT::verificarHeader(const IdDeclaracao& id, bool comControle) const
{
    const auto header = lerHeader();
    if (header->campo(QStringLiteral("NR_CPF")).getTexto() != id.getCPF())
        throw EInvalido(QStringLiteral("Declaração não pertence ao CPF ") + id.getCPF() + QStringLiteral(".\rOperação cancelada."));
    // The CPF is checked first. comControle set to false skips only the control, and the SISTEMA
    // check still runs.
    if (comControle
        && header->calcularControleComPrefixo(prefixoControle(getCaminho()))
            != header->campo(QStringLiteral("NR_CONTROLE")).getTextoFormatado())
        throw EInvalido(QStringLiteral("Número de controle do Header inválido."));
    if (header->campo(QStringLiteral("SISTEMA")).getTexto() != u"VAXO")
        throw EInvalido(QStringLiteral("Arquivo não é declaração VAXO.\rOperação cancelada."));
}

void DocumentoAjusteTXT::verificarRecibo(const IdDeclaracao& id) const
{
    const QStringList& linhas = getLinhas();
    const struct {
        int linha;
        const char* tipo;
    } partes[] = {{0, "HC"}, {2, "TC"}, {1, "RC"}};
    for (const auto& parte : partes) {
        const QString tipo = QString::fromLatin1(parte.tipo);
        if (parte.linha >= linhas.size())
            throw EInvalido(QStringLiteral("Número de controle inválido no registro ") + tipo);
        TRegistroVAXOTXT registro(LeiautesTXT::kFamiliaRecibo, tipo);
        registro.setLinha(linhas.at(parte.linha));
        registro.verificarControle();
        if (registro.campo(QStringLiteral("NR_CPF")).getTexto() != id.getCPF())
            throw EInvalido(QStringLiteral("Recibo não pertence ao CPF ") + id.getCPF() + QStringLiteral(".\rOperação cancelada."));
    }
}

QString DocumentoAjusteTXT::prefixoControle(const QString& caminho)
{
    // The name may carry either separator: a path typed on another system.
    QString nome = QFileInfo(caminho).fileName();
    // Also strips a backslash path, which QFileInfo does not split on this platform.
    nome = nome.mid(nome.lastIndexOf(u'\\') + 1);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    const QString extensao = ponto >= 0 ? nome.mid(ponto) : QString();
    // "C:\dados\declaracao2003.txt" gives "DECLARAC.TXT". A name without a dot gets no extension,
    // and a long extension is kept whole.
    return (nome.left(8) + extensao).toUpper();
}
