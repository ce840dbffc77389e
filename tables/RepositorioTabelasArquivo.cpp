/*
 * Reads the reference tables from fixed-width text files into cached lists and writes them back.
 * The constructor turns each TDefRepositorios definition into a Layout of column widths and
 * offsets. Each recuperar... goes through carregarTabela or carregarRepresentacoes, which read the
 * file once with lerArquivo, let conferirLeitura record or raise a checksum failure, and build the
 * rows, caching the list for every later cursor. The occupation groups get their children once, as
 * copies of the occupation rows. Each salvar... needs its table already loaded intact, and then
 * gravarArquivo lays the rows out again with a new checksum line.
 */
#include "RepositorioTabelasArquivo.h"

#include "ColecaoElementosTabela.h"
#include "ColecaoRepresentacao.h"
#include "ElementoTabelaComposite.h"
#include "OcupacaoPrincipalNivel2.h"
#include "TDefRepositorios.h"

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "core/GravacaoSegura.h"
#include "core/TClasseStr.h"
#include "core/TIni.h"
#include "core/FmtMsgErr.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>

namespace {

// The checksum line starts with these two characters; no record does.
const QByteArray kInicioTrailer("\x10\x0c", 2);
// Written after every record and after the checksum line; reading accepts LF alone as well.
const QByteArray kFimLinha("\r\n");

bool ehTrailer(const QByteArray& linha)
{
    return linha.startsWith(kInicioTrailer);
}

// The sum in decimal, zero-padded to ten digits, e.g. 12345 gives "0000012345"; a uint32 never
// needs more than ten.
QByteArray textoChecksum(std::uint32_t soma)
{
    return QByteArray::number(soma).rightJustified(10, '0');
}

// Lines end in CR LF in the files we ship; a file edited elsewhere may end
// them in LF alone, which reads the same.
QList<QByteArray> separarLinhas(const QByteArray& conteudo)
{
    // For example "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece; the empty one is
    // dropped and the CRs chopped, leaving "a" and "b".
    QList<QByteArray> linhas = conteudo.split('\n');
    // The final line end closes the last line; it does not open an empty one.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (QByteArray& linha : linhas) {
        if (linha.endsWith('\r'))
            linha.chop(1);
    }
    return linhas;
}

QString semBrancosFinais(QString texto)
{
    qsizetype fim = texto.size();
    // Every character at or below the space is trimmed from the end only, so "SP \t" gives "SP"
    // while leading blanks stay.
    while (fim > 0 && texto[fim - 1].unicode() <= u' ')
        --fim;
    texto.truncate(fim);
    return texto;
}

// Chooses the row type by table number. The columns come from lerArquivo, one per width of the
// table's layout, so the occupation table gives group, code and description, and the others take
// the first two.
std::unique_ptr<ElementoTabela> criarElemento(int numero, const QStringList& colunas)
{
    switch (numero) {
    case TDefRepositorios::OcupPrincipal1:
        return std::make_unique<ElementoTabelaComposite>(colunas[0], colunas[1]);
    case TDefRepositorios::OcupPrincipal2:
        return std::make_unique<OcupacaoPrincipalNivel2>(colunas[0], colunas[1], colunas[2]);
    default:
        return std::make_unique<ElementoTabela>(colunas[0], colunas[1]);
    }
}

// The inverse of criarElemento for writing: an occupation row gives three columns, and any other
// row, groups included, gives code and description.
QStringList colunasDe(const ElementoTabela& elemento)
{
    if (const auto* ocupacao = dynamic_cast<const OcupacaoPrincipalNivel2*>(&elemento))
        return {ocupacao->getCodigoNivel1(), ocupacao->getCodigo(), ocupacao->getDescricao()};
    return {elemento.getCodigo(), elemento.getDescricao()};
}

// Raised when a table is to be written back without an intact cached copy.
[[noreturn]] void falharSalvarAntesDeRecuperar()
{
    throw EChamadaInvalida(FmtMsgErr(QStringLiteral("Chamada de método ínvalido em repositório (%s)"),
                                     {QStringLiteral("salvarTabelas antes de recuperarTabelas")}));
}

} // namespace

// Reads from the tables folder named in the program's settings.
RepositorioTabelasArquivo::RepositorioTabelasArquivo()
    : RepositorioTabelasArquivo(TIni::obter()->getDirTabBases())
{
}

// A trailing slash is added only if missing, so getNomeArquivo can join folder and base name
// directly.
RepositorioTabelasArquivo::RepositorioTabelasArquivo(const QString& pastaTabelas)
    : pasta_(pastaTabelas.endsWith(u'/') ? pastaTabelas : pastaTabelas + u'/')
{
    for (const int numero : TDefRepositorios::getNumeros()) {
        // A definition is a base name followed by column widths, all comma-separated; a width that
        // does not parse counts as zero.
        const QStringList partes = TDefRepositorios::getDefinicao(numero).split(u',');
        Layout layout;
        layout.nomeBase = partes.value(0);
        int deslocamento = 0;
        // Offsets accumulate the widths: "X,2,30" gives widths 2 and 30 at offsets 0 and 2, and a
        // record size of 33 after the trailing blank.
        for (qsizetype i = 1; i < partes.size(); ++i) {
            const int largura = partes[i].toInt();
            layout.larguras.append(largura);
            layout.deslocamentos.append(deslocamento);
            deslocamento += largura;
        }
        // Every record carries one blank after its last column.
        layout.tamanhoRegistro = deslocamento + 1;
        layouts_.emplace(numero, std::move(layout));
    }
}

RepositorioTabelasArquivo::~RepositorioTabelasArquivo() = default;

// Takes effect on tables read after the call; lists already cached are not read again.
void RepositorioTabelasArquivo::setIgnorarChecksum(bool ignorar)
{
    ignorarChecksum_ = ignorar;
}

bool RepositorioTabelasArquivo::getIgnorarChecksum() const
{
    return ignorarChecksum_;
}

QString RepositorioTabelasArquivo::getNomeArquivo(int numeroTabela) const
{
    // An unknown number gives an empty name, which lerArquivo reports as a file not found.
    const auto encontrado = layouts_.find(numeroTabela);
    if (encontrado == layouts_.end())
        return {};
    return pasta_ + encontrado->second.nomeBase + QStringLiteral(".txt");
}

const RepositorioTabelasArquivo::Layout& RepositorioTabelasArquivo::layout(int numero) const
{
    // at raises std::out_of_range for a number with no definition.
    return layouts_.at(numero);
}

RepositorioTabelasArquivo::Leitura RepositorioTabelasArquivo::lerArquivo(int numero) const
{
    // Fills in the decoded records, whether the file checked out whole, and, in falha, the text
    // for a file that is missing or will not open; raising is left to conferirLeitura.
    Leitura leitura;
    QFile arquivo(getNomeArquivo(numero));
    if (!QFileInfo(arquivo).isFile()) {
        leitura.falha = QStringLiteral("Arquivo de tabela não encontrado: %1").arg(arquivo.fileName());
        return leitura;
    }
    if (!arquivo.open(QIODevice::ReadOnly)) {
        leitura.falha = QStringLiteral("Não foi possível ler o arquivo de tabela %1: %2")
                            .arg(arquivo.fileName(), arquivo.errorString());
        return leitura;
    }
    const QByteArray conteudo = arquivo.readAll();
    // A read error partway leaves the file not intact even if the checksum over the bytes read
    // would match.
    const bool lidoInteiro = arquivo.error() == QFileDevice::NoError;

    const Layout& lay = layout(numero);
    const QList<QByteArray> linhas = separarLinhas(conteudo);
    std::uint32_t soma = 0;
    for (const QByteArray& linha : linhas) {
        // Only the last line is the checksum; one like it elsewhere is skipped.
        if (ehTrailer(linha))
            continue;
        // The sum runs over each record's raw bytes without its line end, continuing from the
        // previous line, the same way gravarArquivo builds it.
        soma = TClasseStr::SomaBytes(linha, soma);
        // Characters beyond the last column count in the sum but are dropped.
        const QString registro = Cp1252::decodificar(linha).leftJustified(lay.tamanhoRegistro, u' ');
        QStringList colunas;
        for (qsizetype i = 0; i < lay.larguras.size(); ++i)
            colunas.append(semBrancosFinais(registro.mid(lay.deslocamentos[i], lay.larguras[i])));
        leitura.registros.append(colunas);
    }

    // Intact only when the whole file was read, its last line is the checksum line and the digits
    // after the two marker bytes equal the sum; an empty file is never intact.
    leitura.integra = lidoInteiro && !linhas.isEmpty() && ehTrailer(linhas.last())
                      && linhas.last().mid(kInicioTrailer.size()) == textoChecksum(soma);
    return leitura;
}

void RepositorioTabelasArquivo::conferirLeitura(int numero, const Leitura& leitura)
{
    // The table is marked damaged even when the flag lets it through, so it is never written back.
    if (!leitura.integra)
        danificadas_.insert(numero);
    // With the flag set, a missing or unreadable file also passes silently and loads as an empty
    // table.
    if (leitura.integra || ignorarChecksum_)
        return;
    // A file that is not there, or cannot be read, is told as such: its
    // checksum was never the matter.
    if (!leitura.falha.isEmpty())
        throw EInOutBasesError(leitura.falha);
    throw EInOutBasesError(FmtMsgErr(QStringLiteral("Erro de checksum ao ler o arquivo %s"), {getNomeArquivo(numero)}));
}

std::shared_ptr<ListaElementosTabela> RepositorioTabelasArquivo::carregarTabela(int numero)
{
    // A first call creates an empty slot here; a non-null entry means the table was already read,
    // intact or not.
    std::shared_ptr<ListaElementosTabela>& lista = tabelas_[numero];
    if (lista)
        return lista;
    // Cached before the check, so a damaged table is reported once and is an
    // empty table from then on.
    lista = std::make_shared<ListaElementosTabela>();
    const Leitura leitura = lerArquivo(numero);
    // If this raises, the cached list stays empty and danificadas_ keeps it from being saved.
    conferirLeitura(numero, leitura);
    for (const QStringList& colunas : leitura.registros)
        lista->push_back(criarElemento(numero, colunas));
    return lista;
}

std::shared_ptr<ListaRepresentacoes> RepositorioTabelasArquivo::carregarRepresentacoes()
{
    if (representacoes_)
        return representacoes_;
    // Same caching as carregarTabela; each record has four columns: code, city, country and
    // representation.
    representacoes_ = std::make_shared<ListaRepresentacoes>();
    const Leitura leitura = lerArquivo(TDefRepositorios::Representacoes);
    conferirLeitura(TDefRepositorios::Representacoes, leitura);
    for (const QStringList& c : leitura.registros)
        representacoes_->push_back(std::make_unique<Representacao>(c[0], c[1], c[2], c[3]));
    return representacoes_;
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarTabela(int numero)
{
    return std::make_shared<ColecaoElementosTabela>(carregarTabela(numero));
}

void RepositorioTabelasArquivo::montarHierarquiaOcupacoes()
{
    // Built once per repository: children are appended, so a second pass would list every
    // occupation twice.
    if (hierarquiaMontada_)
        return;
    const std::shared_ptr<ListaElementosTabela> grupos = carregarTabela(TDefRepositorios::OcupPrincipal1);
    const std::shared_ptr<ListaElementosTabela> ocupacoes = carregarTabela(TDefRepositorios::OcupPrincipal2);
    // Each group scans the whole occupation table, keeping file order among its children; an
    // occupation whose group code matches no group ends up in none, and a matching one is copied
    // as a plain row rather than moved.
    for (const std::unique_ptr<ElementoTabela>& elemento : *grupos) {
        auto* grupo = dynamic_cast<ElementoTabelaComposite*>(elemento.get());
        if (!grupo)
            continue;
        for (const std::unique_ptr<ElementoTabela>& linha : *ocupacoes) {
            const auto* ocupacao = dynamic_cast<const OcupacaoPrincipalNivel2*>(linha.get());
            if (ocupacao && ocupacao->getCodigoNivel1() == grupo->getCodigo())
                grupo->adicionarSubElemento(
                    std::make_unique<ElementoTabela>(ocupacao->getCodigo(), ocupacao->getDescricao()));
        }
    }
    hierarquiaMontada_ = true;
}

// Every recuperar... below is one table read through recuperarTabela, which wraps the cached list
// in a new cursor at the first row.
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarNaturezaOcupacao()
{
    return recuperarTabela(TDefRepositorios::NaturezaOcupacao);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarOcupacaoPrincipal()
{
    montarHierarquiaOcupacoes();
    // at cannot fail here, since the hierarchy step has already loaded the group table.
    const std::shared_ptr<ListaElementosTabela>& grupos = tabelas_.at(TDefRepositorios::OcupPrincipal1);
    // The child cursors are shared by every caller, so each request starts
    // them over.
    for (const std::unique_ptr<ElementoTabela>& elemento : *grupos) {
        if (const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(elemento.get()))
            grupo->getSubElementos()->setPosicao(0);
    }
    // A fresh cursor over the groups, at the first group.
    return std::make_shared<ColecaoElementosTabela>(grupos);
}

std::shared_ptr<IIteratorRepresentacao> RepositorioTabelasArquivo::recuperarRepresentacoes()
{
    return std::make_shared<ColecaoRepresentacao>(carregarRepresentacoes());
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarUFs()
{
    return recuperarTabela(TDefRepositorios::UFs);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarPaises()
{
    return recuperarTabela(TDefRepositorios::Paises);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarDependencias()
{
    return recuperarTabela(TDefRepositorios::Dependencias);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarTipoBens()
{
    return recuperarTabela(TDefRepositorios::TipoBens);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarTipoBensAR()
{
    return recuperarTabela(TDefRepositorios::TipoBensAR);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarTipoDivida()
{
    return recuperarTabela(TDefRepositorios::TipoDivida);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarTipoPagamentos()
{
    return recuperarTabela(TDefRepositorios::TipoPagamentos);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarTipoAtividadesRurais()
{
    return recuperarTabela(TDefRepositorios::TipoAtividadesRurais);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarCondicoesExploracao()
{
    return recuperarTabela(TDefRepositorios::CondicoesExploracao);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarBancos()
{
    return recuperarTabela(TDefRepositorios::Bancos);
}

// Lays out each record at its column offsets in a blank line of the record size, encodes it as
// CP1252, adds its bytes to the running sum and ends it with CR LF; the checksum line closes the
// file.
void RepositorioTabelasArquivo::gravarArquivo(int numero, const QList<QStringList>& registros) const
{
    const Layout& lay = layout(numero);
    QByteArray conteudo;
    std::uint32_t soma = 0;
    for (const QStringList& colunas : registros) {
        QString linha(lay.tamanhoRegistro, u' ');
        // Extra columns are ignored and missing ones stay blank.
        const qsizetype quantas = std::min(colunas.size(), lay.larguras.size());
        for (qsizetype i = 0; i < quantas; ++i)
            linha.replace(lay.deslocamentos[i], lay.larguras[i], colunas[i].leftJustified(lay.larguras[i], u' ', true));
        const QByteArray bytes = Cp1252::codificar(linha);
        soma = TClasseStr::SomaBytes(bytes, soma);
        conteudo += bytes + kFimLinha;
    }
    conteudo += kInicioTrailer + textoChecksum(soma) + kFimLinha;

    const QString nome = getNomeArquivo(numero);
    try {
        // Tables are fixed-width files: the rewritten one keeps its previous
        // version as ".BAK".
        GravacaoSegura::gravar(nome, conteudo, true);
    } catch (const EEntradaSaida&) {
        // Only EEntradaSaida is replaced, by a message naming the file; other exceptions pass
        // through as they are.
        throw EEntradaSaida(FmtMsgErr(QStringLiteral("Erro de escrita no arquivo %s"), {nome}));
    }
}

const ListaElementosTabela& RepositorioTabelasArquivo::tabelaCarregada(int numero) const
{
    // A table that did not load whole is never written back: that would put
    // an empty or partial table over the file it came from.
    const auto encontrada = tabelas_.find(numero);
    // Fails when the table was never loaded or was flagged by conferirLeitura.
    if (encontrada == tabelas_.end() || !encontrada->second || danificadas_.count(numero))
        falharSalvarAntesDeRecuperar();
    return *encontrada->second;
}

void RepositorioTabelasArquivo::salvarTabela(int numero)
{
    QList<QStringList> registros;
    // Rows go out in cached order, which is file order.
    for (const std::unique_ptr<ElementoTabela>& elemento : tabelaCarregada(numero))
        registros.append(colunasDe(*elemento));
    gravarArquivo(numero, registros);
}

// Each salvar... refuses through falharSalvarAntesDeRecuperar unless an earlier recuperar...
// loaded its table intact.
void RepositorioTabelasArquivo::salvarUFs()
{
    salvarTabela(TDefRepositorios::UFs);
}

void RepositorioTabelasArquivo::salvarNaturezaOcupacao()
{
    salvarTabela(TDefRepositorios::NaturezaOcupacao);
}

void RepositorioTabelasArquivo::salvarRepresentacoes()
{
    // The representations keep their own cache, so they are checked against it rather than
    // tabelas_.
    if (!representacoes_ || danificadas_.count(TDefRepositorios::Representacoes))
        falharSalvarAntesDeRecuperar();
    QList<QStringList> registros;
    for (const std::unique_ptr<Representacao>& r : *representacoes_)
        registros.append({r->getCodigo(), r->getCidade(), r->getPais(), r->getRepresentacao()});
    gravarArquivo(TDefRepositorios::Representacoes, registros);
}

void RepositorioTabelasArquivo::salvarOcupacaoPrincipal()
{
    // Both tables are checked first, so a refusal leaves both files untouched.
    tabelaCarregada(TDefRepositorios::OcupPrincipal1);
    tabelaCarregada(TDefRepositorios::OcupPrincipal2);
    // If the occupation file then fails to write, the group file has already been replaced.
    salvarTabela(TDefRepositorios::OcupPrincipal1);
    salvarTabela(TDefRepositorios::OcupPrincipal2);
}

void RepositorioTabelasArquivo::salvarDependencias()
{
    salvarTabela(TDefRepositorios::Dependencias);
}

void RepositorioTabelasArquivo::salvarTipoBens()
{
    salvarTabela(TDefRepositorios::TipoBens);
}

void RepositorioTabelasArquivo::salvarTipoDivida()
{
    salvarTabela(TDefRepositorios::TipoDivida);
}
