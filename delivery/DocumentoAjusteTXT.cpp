#include "DocumentoAjusteTXT.h"

#include "HashAdaptor.h"
#include "LeiautesTXT.h"

#include "core/EInvalido.h"
#include "core/Formatador.h"

#include <QFileInfo>

namespace {

const QString kTipoHeader = QStringLiteral("VA");
const QString kTipoTrailer = QStringLiteral("T9");
constexpr int kTamanhoControle = 10;

TRegistroVAXOTXT& comoRegistroVAXO(TRegistroTXT& registro)
{
    return dynamic_cast<TRegistroVAXOTXT&>(registro);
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
        const QString& nome = campo->getCampo().getNome();
        if (nome.startsWith(u"QT_"))
            trailer_->campo(nome).setInteiro(0);
    }
}

DocumentoAjusteTXT::~DocumentoAjusteTXT() = default;

QStringList DocumentoAjusteTXT::gerarLinhas(const ListaRegistrosTXT& registros) const
{
    QStringList linhas;
    for (const auto& registro : registros) {
        if (registro->getTipo() != kTipoHeader) {
            if (auto* vaxo = dynamic_cast<TRegistroVAXOTXT*>(registro.get())) {
                vaxo->calcularControle();
            } else {
                // The foreign-currency records ("70" to "78") keep their
                // control as an ordinary field, computed the same way.
                const QString linha = Formatador::normalizaTexto(registro->getLinha());
                registro->campo(QStringLiteral("NR_CONTROLE"))
                    .setTexto(HashAdaptor::crcTexto(linha.left(registro->getTamanho() - kTamanhoControle)));
            }
        }
        if (!registro->isOpcional() || registro->temConteudo())
            linhas.append(registro->getLinha());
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
    const QString contador = QStringLiteral("QT_R") + tipo;
    for (const auto& campo : trailer_->getCampos()) {
        if (campo->getCampo().getNome().compare(contador, Qt::CaseInsensitive) == 0) {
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
    trailer_->calcularControle();
    adicionarLinhas({trailer_->getLinha()});
}

QString DocumentoAjusteTXT::calcularHash() const
{
    std::uint32_t estado = 0;
    const QStringList& linhas = getLinhas();
    // Up to the trailer: the receipt part after it is chained from the hash.
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        estado = continuar(linhas.at(i), estado);
        if (linhas.at(i).startsWith(kTipoTrailer))
            break;
    }
    return HashAdaptor::formatarControle(estado);
}

void DocumentoAjusteTXT::atualizarHeader(const QString& hash, bool normalizar)
{
    auto header = lerHeader();
    header->campo(QStringLiteral("NR_HASH")).setTexto(hash);
    if (normalizar)
        header->setLinha(Formatador::normalizaTexto(header->getLinha()));
    header->campo(QStringLiteral("NR_CONTROLE")).setTexto(header->calcularControleComPrefixo(prefixoControle(getCaminho())));
    substituirLinha(0, header->getLinha());
}

void DocumentoAjusteTXT::adicionarRecibo(ListaRegistrosTXT registros, const QString& hash)
{
    std::uint32_t estado = static_cast<std::uint32_t>(hash.toULongLong());
    QStringList linhas;
    for (const auto& registro : registros) {
        TRegistroVAXOTXT& recibo = comoRegistroVAXO(*registro);
        recibo.setLinha(Formatador::normalizaTexto(recibo.getLinha()));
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
    if (registro.getTipo() != kTipoHeader && registro.getFamilia() != LeiautesTXT::kFamiliaAnterior)
        registro.verificarControle();
}

void DocumentoAjusteTXT::verificarLinhas() const
{
    const QStringList& linhas = getLinhas();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        if (!controleDaLinhaConfere(linha))
            throw EInvalido(QStringLiteral("Registro ") + linha.left(2) + QStringLiteral(" inválido no arquivo."));
    }
}

bool DocumentoAjusteTXT::controleDaLinhaConfere(const QString& linha)
{
    return linha.size() > kTamanhoControle
        && QStringView(linha).right(kTamanhoControle)
            == HashAdaptor::crcTexto(QStringView(linha).left(linha.size() - kTamanhoControle));
}

std::unique_ptr<TRegistroVAXOTXT> DocumentoAjusteTXT::lerHeader() const
{
    const QStringList& linhas = getLinhas();
    if (linhas.isEmpty() || !linhas.first().startsWith(kTipoHeader))
        throw EInvalido(QStringLiteral("Arquivo não é declaração VAXO.\rOperação cancelada."));
    auto header = std::make_unique<TRegistroVAXOTXT>(getFamilia(), kTipoHeader);
    header->setLinha(linhas.first());
    return header;
}

void DocumentoAjusteTXT::verificarHeader(const IdDeclaracao& id, bool comControle) const
{
    const auto header = lerHeader();
    if (header->campo(QStringLiteral("NR_CPF")).getTexto() != id.getCPF())
        throw EInvalido(QStringLiteral("Declaração não pertence ao CPF ") + id.getCPF() + QStringLiteral(".\rOperação cancelada."));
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
    nome = nome.mid(nome.lastIndexOf(u'\\') + 1);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    const QString extensao = ponto >= 0 ? nome.mid(ponto) : QString();
    return (nome.left(8) + extensao).toUpper();
}
