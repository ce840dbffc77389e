#include "DocumentoFichasXML.h"

#include "DocumentoXML.h"
#include "EscritorXML.h"
#include "LeitorItensXML.h"

#include "core/Excecao.h"


#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool espaco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A name the store gives its elements: ASCII, no prefix.
bool nomeSimples(std::string_view nome)
{
    if (nome.empty() || !(std::isalpha(static_cast<unsigned char>(nome.front())) || nome.front() == '_'))
        return false;
    for (const char c : nome) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    }
    return true;
}

// A start tag from its '<': its name, whether it closes itself, and p moved
// past its '>'. Attribute values may hold '>' and are skipped whole.
bool lerInicio(const char*& p, const char* fim, std::string_view& nome, bool& vazio)
{
    const char* q = p + 1;
    const char* comeco = q;
    while (q < fim && !espaco(*q) && *q != '/' && *q != '>')
        ++q;
    if (q == comeco || q >= fim)
        return false;
    nome = std::string_view(comeco, static_cast<size_t>(q - comeco));
    while (q < fim) {
        const char c = *q;
        if (c == '"' || c == '\'') {
            const void* aspas = std::memchr(q + 1, c, static_cast<size_t>(fim - q - 1));
            if (!aspas)
                return false;
            q = static_cast<const char*>(aspas) + 1;
        } else if (c == '>') {
            vazio = q[-1] == '/';
            p = q + 1;
            return true;
        } else if (c == '<') {
            return false;
        } else {
            ++q;
        }
    }
    return false;
}

// p moved past the first occurrence of fecho.
bool pular(const char*& p, const char* fim, std::string_view fecho)
{
    const std::string_view resto(p, static_cast<size_t>(fim - p));
    const size_t achado = resto.find(fecho);
    if (achado == std::string_view::npos)
        return false;
    p += achado + fecho.size();
    return true;
}

enum class Marcacao { Elemento, Pulada, Aberta };

// From a '<' that opens no end tag: a comment, CDATA section or processing
// instruction is skipped whole (Pulada; Aberta when it never closes);
// anything else is left where it is, for the caller to read as an element.
Marcacao pularOutraMarcacao(const char*& p, const char* fim)
{
    const std::string_view resto(p, static_cast<size_t>(fim - p));
    const auto pularAte = [&p, fim](size_t abertura, std::string_view fecho) {
        p += abertura;
        return pular(p, fim, fecho) ? Marcacao::Pulada : Marcacao::Aberta;
    };
    if (resto.starts_with("<!--"))
        return pularAte(4, "-->");
    if (resto.starts_with("<![CDATA["))
        return pularAte(9, "]]>");
    if (resto.starts_with("<?"))
        return pularAte(2, "?>");
    return Marcacao::Elemento;
}

// An element from the '<' of its start tag to past its end tag, each end
// tag matching its start; comments, CDATA and processing instructions inside
// are skipped whole. Whatever else it holds is for the parser to judge.
bool lerElemento(const char*& p, const char* fim, std::string_view& nome)
{
    bool vazio = false;
    if (!lerInicio(p, fim, nome, vazio))
        return false;
    if (vazio)
        return true;
    std::vector<std::string_view> abertos{nome};
    while (!abertos.empty()) {
        const void* menor = std::memchr(p, '<', static_cast<size_t>(fim - p));
        if (!menor)
            return false;
        p = static_cast<const char*>(menor);
        if (fim - p < 2)
            return false;
        if (p[1] == '/') {
            const char* q = p + 2;
            const char* comeco = q;
            while (q < fim && !espaco(*q) && *q != '>')
                ++q;
            const std::string_view fechado(comeco, static_cast<size_t>(q - comeco));
            while (q < fim && espaco(*q))
                ++q;
            if (q >= fim || *q != '>' || fechado != abertos.back())
                return false;
            abertos.pop_back();
            p = q + 1;
        } else {
            const Marcacao marcacao = pularOutraMarcacao(p, fim);
            if (marcacao == Marcacao::Aberta || (marcacao == Marcacao::Elemento && p[1] == '!'))
                return false;
            if (marcacao == Marcacao::Pulada)
                continue;
            std::string_view filho;
            if (!lerInicio(p, fim, filho, vazio))
                return false;
            if (!vazio)
                abertos.push_back(filho);
        }
    }
    return true;
}

// The UTF-16 units that UTF-8 bytes stand for, as the parser counts columns.
qsizetype unidades(const char* de, const char* ate)
{
    qsizetype n = 0;
    for (const char* p = de; p < ate; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if ((b & 0xC0) != 0x80)
            n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

// The column, in units, of a byte offset: what lies after the last line break before it.
qsizetype colunaDe(const QByteArray& bytes, qsizetype posicao)
{
    const qsizetype quebra = bytes.lastIndexOf('\n', posicao - 1);
    return unidades(bytes.constData() + quebra + 1, bytes.constData() + posicao);
}

} // namespace

DocumentoFichasXML::DocumentoFichasXML(QString ns) : ns_(std::move(ns)) {}

void DocumentoFichasXML::limpar()
{
    dom_.clear();
    original_.clear();
    fimRaiz_ = 0;
    fatias_.clear();
}

void DocumentoFichasXML::carregar(const QByteArray& bytes, const QString& nome)
{
    limpar();
    nome_ = nome;
    if (fatiar(bytes))
        return;
    try {
        DocumentoXML::carregar(dom_, bytes, nome);
    } catch (const ERepositorioXMLError&) {
        dom_.clear();
        throw;
    }
}

bool DocumentoFichasXML::fatiar(const QByteArray& bytes)
{
    const std::string_view texto(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!texto.starts_with(EscritorXML::kDeclaracao))
        return false;
    const char* const inicio = bytes.constData();
    const char* const fim = inicio + bytes.size();
    const char* p = inicio + EscritorXML::kDeclaracao.size();
    while (p < fim && espaco(*p))
        ++p;
    if (p >= fim || *p != '<')
        return false;
    const char* const inicioRaiz = p;
    std::string_view raiz;
    bool vazio = false;
    if (!lerInicio(p, fim, raiz, vazio) || vazio || !nomeSimples(raiz))
        return false;
    std::string esperado("<");
    esperado.append(raiz).append(" xmlns=\"").append(ns_.toStdString()).append("\">");
    if (std::string_view(inicioRaiz, static_cast<size_t>(p - inicioRaiz)) != esperado)
        return false;
    std::string fechoEsperado("</");
    fechoEsperado.append(raiz).append(">");

    struct Achada {
        std::string_view nome;
        qsizetype inicio;
        qsizetype tamanho;
    };
    std::vector<Achada> achadas;
    for (;;) {
        while (p < fim && espaco(*p))
            ++p;
        const std::string_view resto(p, static_cast<size_t>(fim - p));
        if (resto.starts_with(fechoEsperado)) {
            p += fechoEsperado.size();
            while (p < fim && espaco(*p))
                ++p;
            if (p != fim)
                return false;
            break;
        }
        if (resto.size() < 2 || resto[0] != '<' || resto[1] == '/' || resto[1] == '!' || resto[1] == '?')
            return false;
        const char* comeco = p;
        std::string_view nome;
        if (!lerElemento(p, fim, nome) || !nomeSimples(nome))
            return false;
        achadas.push_back({nome, comeco - inicio, p - comeco});
    }

    original_ = bytes;
    fimRaiz_ = (inicioRaiz - inicio) + static_cast<qsizetype>(esperado.size());
    QDomElement elementoRaiz = dom_.createElementNS(ns_, QString::fromLatin1(raiz.data(), raiz.size()));
    dom_.appendChild(elementoRaiz);
    fatias_.reserve(static_cast<qsizetype>(achadas.size()));
    for (const Achada& achada : achadas) {
        QDomElement substituto =
            dom_.createElementNS(ns_, QString::fromLatin1(achada.nome.data(), static_cast<qsizetype>(achada.nome.size())));
        elementoRaiz.appendChild(substituto);
        fatias_.append({substituto, achada.inicio, achada.tamanho, QDomElement(), QDomDocument(), QByteArray(), {}, {}});
    }
    return true;
}

qsizetype DocumentoFichasXML::indiceDe(const QDomElement& elemento) const
{
    for (qsizetype i = 0; i < fatias_.size(); ++i) {
        if (fatias_[i].substituto == elemento)
            return i;
    }
    return -1;
}

const QDomElement& DocumentoFichasXML::lerFatia(Fatia& fatia)
{
    if (!fatia.lido.isNull())
        return fatia.lido;
    consolidar(fatia);
    QString erro;
    int linha = 0;
    int coluna = 0;
    if (fatia.apartado.setContent(envolto(fatia), true, &erro, &linha, &coluna)) {
        fatia.lido = fatia.apartado.documentElement().firstChildElement();
        return fatia.lido;
    }
    fatia.apartado = QDomDocument();
    // The position in the file: the lines between the root's start tag and
    // the ficha come before it, and on the ficha's first line so do the
    // columns before it. A position up to the end of the root's start tag
    // (where the parser puts a fault of the encoding) is the same in both.
    const qsizetype linhasAntes = original_.left(fimRaiz_).count('\n');
    const qsizetype colunaRaiz = colunaDe(original_, fimRaiz_);
    if (fatia.proprios.isEmpty() && (linha > linhasAntes + 1 || (linha == linhasAntes + 1 && coluna > colunaRaiz))) {
        if (linha == linhasAntes + 1)
            coluna += static_cast<int>(colunaDe(original_, fatia.inicio) - colunaRaiz);
        linha += static_cast<int>(QByteArrayView(original_).sliced(fimRaiz_, fatia.inicio - fimRaiz_).count('\n'));
    }
    throw ERepositorioXMLError(DocumentoXML::mensagemCorrompido(nome_, linha, coluna));
}

QByteArray DocumentoFichasXML::envolto(const Fatia& fatia) const
{
    return envolto({bytesDe(fatia)});
}

QByteArray DocumentoFichasXML::envolto(std::initializer_list<QByteArrayView> partes) const
{
    // Inside the file's own root start tag, so it reads as it would inside
    // the whole file.
    const QByteArray fim = fechoRaiz();
    qsizetype tamanho = fimRaiz_ + fim.size();
    for (const QByteArrayView parte : partes)
        tamanho += parte.size();
    QByteArray bytes;
    bytes.reserve(tamanho);
    bytes.append(original_.constData(), fimRaiz_);
    for (const QByteArrayView parte : partes)
        bytes.append(parte);
    bytes.append(fim);
    return bytes;
}

QByteArray DocumentoFichasXML::inicioArquivo() const
{
    QString inicio;
    EscritorXML escritor(inicio);
    escritor.declaracao();
    escritor.inicio(dom_.documentElement(), true);
    return inicio.toUtf8();
}

QByteArray DocumentoFichasXML::fechoRaiz() const
{
    QString fim;
    EscritorXML(fim).fim(dom_.documentElement());
    return fim.toUtf8();
}

QByteArrayView DocumentoFichasXML::bytesDe(const Fatia& fatia) const
{
    return fatia.proprios.isEmpty() ? QByteArrayView(original_).sliced(fatia.inicio, fatia.tamanho)
                                    : QByteArrayView(fatia.proprios);
}

void DocumentoFichasXML::carregarNoDocumento(qsizetype indice)
{
    Fatia& fatia = fatias_[indice];
    const QDomElement lido = lerFatia(fatia);
    // A ficha written from this document goes back as it is; one parsed
    // apart is copied in.
    const QDomNode carregado = fatia.apartado.isNull() ? QDomNode(lido) : dom_.importNode(lido, true);
    dom_.documentElement().replaceChild(carregado, fatia.substituto);
    fatias_.removeAt(indice);
    if (fatias_.isEmpty())
        original_.clear();
}

QDomDocument& DocumentoFichasXML::documento()
{
    if (!fatias_.isEmpty() && carregarDeUmaVez())
        return dom_;
    while (!fatias_.isEmpty())
        carregarNoDocumento(0);
    return dom_;
}

bool DocumentoFichasXML::carregarDeUmaVez()
{
    QDomNode no = dom_.documentElement().firstChild();
    for (const Fatia& fatia : fatias_) {
        if (no != fatia.substituto || !fatia.proprios.isEmpty() || !fatia.acrescimos.isEmpty() || !fatia.lido.isNull())
            return false;
        no = no.nextSibling();
    }
    // A file that does not parse whole is left to the fichas, each of which
    // says where its damage is.
    QDomDocument inteiro;
    if (!no.isNull() || !inteiro.setContent(original_, true))
        return false;
    dom_ = inteiro;
    fatias_.clear();
    original_.clear();
    return true;
}

QDomDocument& DocumentoFichasXML::documentoCom(const QString& ficha)
{
    if (ficha.isEmpty() || fatias_.isEmpty())
        return dom_;
    const qsizetype indice = indiceDe(DocumentoXML::filho(dom_.documentElement(), ficha));
    if (indice >= 0)
        carregarNoDocumento(indice);
    return dom_;
}

void DocumentoFichasXML::ler(const QString& ficha, const QString& anterior,
                             const std::function<void(const QDomElement&)>& ler)
{
    const QDomElement elemento = DocumentoXML::obterOuCriar(dom_, ns_, ficha, anterior);
    const qsizetype indice = indiceDe(elemento);
    ler(indice < 0 ? elemento : lerFatia(fatias_[indice]));
}

DocumentoFichasXML::Fatia* DocumentoFichasXML::fatiaEmTexto(const QString& ficha)
{
    const qsizetype indice = indiceDe(DocumentoXML::filho(dom_.documentElement(), ficha));
    if (indice < 0 || !fatias_[indice].lido.isNull())
        return nullptr;
    return &fatias_[indice];
}

bool DocumentoFichasXML::lerItens(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler)
{
    Fatia* fatia = fatiaEmTexto(ficha);
    if (fatia)
        consolidar(*fatia);
    QList<ElementoTextoXML> itens;
    if (!fatia || !LeitorItensXML::ler(envolto(*fatia), itens))
        return false;
    for (const ElementoTextoXML& item : itens)
        ler(item);
    return true;
}

bool DocumentoFichasXML::lerFicha(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler)
{
    Fatia* fatia = fatiaEmTexto(ficha);
    if (!fatia)
        return false;
    consolidar(*fatia);
    // Inside one more element the ficha is an item of it.
    QList<ElementoTextoXML> lidos;
    if (!LeitorItensXML::ler(envolto({"<Ficha>", bytesDe(*fatia), "</Ficha>"}), lidos) || lidos.size() != 1)
        return false;
    ler(lidos.first());
    return true;
}

bool DocumentoFichasXML::estruturar(Fatia& fatia) const
{
    Estrutura& estrutura = fatia.estrutura;
    if (estrutura.estado != Estrutura::Estado::NaoLida)
        return estrutura.estado == Estrutura::Estado::Lida;
    estrutura.estado = Estrutura::Estado::Recusada;
    // Damage anywhere in the ficha is the tree's to report, even when the
    // child asked for reads. Every child is taken on the way, for when it is
    // asked for.
    if (!LeitorItensXML::ler(envolto(fatia), estrutura.aguardando))
        return false;
    if (localizarFilhos(fatia))
        return true;
    // A ficha whose children this does not find goes to the tree, and
    // nothing read on the way is kept.
    estrutura.aguardando.clear();
    return false;
}

bool DocumentoFichasXML::localizarFilhos(Fatia& fatia) const
{
    Estrutura& estrutura = fatia.estrutura;
    estrutura.estado = Estrutura::Estado::Recusada;
    const QByteArrayView bytes = bytesDe(fatia);
    const char* const inicio = bytes.data();
    const char* const fim = inicio + bytes.size();
    const char* p = inicio;
    std::string_view nome;
    bool vazio = false;
    if (!lerInicio(p, fim, nome, vazio))
        return false;
    estrutura.fimInicio = p - inicio;
    estrutura.inicioFim = vazio ? estrutura.fimInicio : bytes.lastIndexOf('<');
    QList<FilhoFatia> filhos;
    while (!vazio) {
        const void* menor = std::memchr(p, '<', static_cast<size_t>(fim - p));
        if (!menor)
            return false;
        p = static_cast<const char*>(menor);
        const std::string_view resto(p, static_cast<size_t>(fim - p));
        if (resto.starts_with("</"))
            break;
        const Marcacao marcacao = pularOutraMarcacao(p, fim);
        if (marcacao == Marcacao::Aberta)
            return false;
        if (marcacao == Marcacao::Elemento) {
            const char* comeco = p;
            std::string_view filho;
            if (!lerElemento(p, fim, filho))
                return false;
            // The tree matches a child by its local name.
            const std::string_view local = filho.substr(filho.find(':') + 1);
            filhos.append({QString::fromUtf8(local.data(), static_cast<qsizetype>(local.size())), comeco - inicio,
                           p - comeco});
        }
    }
    if (p - inicio != estrutura.inicioFim)
        return false;
    estrutura.filhos = filhos;
    estrutura.estado = Estrutura::Estado::Lida;
    return true;
}

bool DocumentoFichasXML::lerFilho(const QString& ficha, const QString& filho,
                                  const std::function<void(const ElementoTextoXML&)>& ler)
{
    Fatia* fatia = fatiaEmTexto(ficha);
    if (!fatia)
        return false;
    consolidar(*fatia);
    QList<ElementoTextoXML> lidos;
    if (!estruturar(*fatia) || (!tomarAguardando(*fatia, filho, lidos) && !lerSoFilho(*fatia, filho, lidos)))
        return false;
    // The first of that name, as the tree finds it.
    ler(lidos.isEmpty() ? ElementoTextoXML(filho) : lidos.first());
    return true;
}

bool DocumentoFichasXML::tomarAguardando(Fatia& fatia, const QString& filho, QList<ElementoTextoXML>& lidos)
{
    QList<ElementoTextoXML>& aguardando = fatia.estrutura.aguardando;
    bool tomou = false;
    for (qsizetype i = 0; i < aguardando.size();) {
        if (aguardando.at(i).nome() == filho) {
            lidos.append(aguardando.takeAt(i));
            tomou = true;
        } else {
            ++i;
        }
    }
    return tomou;
}

bool DocumentoFichasXML::lerSoFilho(const Fatia& fatia, const QString& filho, QList<ElementoTextoXML>& lidos) const
{
    const Estrutura& estrutura = fatia.estrutura;
    const auto achado = std::find_if(estrutura.filhos.cbegin(), estrutura.filhos.cend(),
                                     [&filho](const FilhoFatia& f) { return f.nome == filho; });
    if (achado == estrutura.filhos.cend())
        return true;
    // The child alone inside the ficha's start and end tags, as the ficha's
    // start tag may declare what its names and prefixes mean.
    const QByteArrayView texto = bytesDe(fatia);
    return LeitorItensXML::ler(envolto({texto.first(estrutura.fimInicio), texto.sliced(achado->inicio, achado->tamanho),
                                        texto.sliced(estrutura.inicioFim)}),
                               lidos);
}

bool DocumentoFichasXML::nomesFilhos(const QString& ficha, QStringList& nomes)
{
    Fatia* fatia = fatiaEmTexto(ficha);
    if (!fatia)
        return false;
    // Items appended to a child leave the children's names as they are,
    // and the ficha's bytes need not be made again to give them; items of
    // the ficha itself are children of their own.
    if (fatia->estrutura.estado != Estrutura::Estado::Lida
        || std::any_of(fatia->acrescimos.cbegin(), fatia->acrescimos.cend(),
                       [](const Acrescimo& a) { return a.filho.isEmpty(); }))
        consolidar(*fatia);
    if (!estruturar(*fatia))
        return false;
    nomes.clear();
    for (const FilhoFatia& filho : fatia->estrutura.filhos)
        nomes << filho.nome;
    return true;
}

void DocumentoFichasXML::substituir(const QString& ficha, const QString& anterior, const QByteArray& texto)
{
    QDomElement raiz = dom_.documentElement();
    // No document loaded: nothing to put it in, and nothing will be written.
    if (raiz.isNull())
        return;
    if (original_.isEmpty()) {
        // No ficha waits as bytes: the root's start tag, as the store writes
        // it, opens the bytes the new one will wait in.
        original_ = inicioArquivo();
        fimRaiz_ = original_.size();
    }
    QDomElement substituto = dom_.createElementNS(ns_, ficha);
    DocumentoXML::substituirOuColocar(raiz, substituto, anterior);
    // Kept apart rather than added to the file's bytes, which a declaration
    // of ten thousand items would copy whole.
    fatias_.append({substituto, 0, texto.size(), QDomElement(), QDomDocument(), texto, {}, {}});
}

bool DocumentoFichasXML::acrescentar(const QString& ficha, const QString& filho, const QByteArray& texto)
{
    Fatia* fatia = fatiaParaEmendar(ficha, !filho.isEmpty());
    if (!fatia)
        return false;
    if (filho.isEmpty()) {
        // A ficha that closes itself has no end tag to put items before.
        const QByteArrayView bytes = bytesDe(*fatia);
        const qsizetype fimFicha = bytes.lastIndexOf('<');
        if (fimFicha <= 0 || !bytes.sliced(fimFicha).startsWith("</"))
            return false;
    } else if (std::none_of(fatia->estrutura.filhos.cbegin(), fatia->estrutura.filhos.cend(),
                            [&filho](const FilhoFatia& f) { return f.nome == filho; })) {
        return false;
    }
    const auto achado = std::find_if(fatia->acrescimos.begin(), fatia->acrescimos.end(),
                                     [&filho](const Acrescimo& a) { return a.filho == filho; });
    if (achado == fatia->acrescimos.end())
        fatia->acrescimos.append({filho, texto});
    else
        achado->texto += texto;
    return true;
}

bool DocumentoFichasXML::substituirFilho(const QString& ficha, const QString& filho, const QByteArray& texto)
{
    Fatia* fatia = fatiaParaEmendar(ficha, true);
    if (!fatia)
        return false;
    const QList<FilhoFatia>& filhos = fatia->estrutura.filhos;
    const qsizetype indice =
        std::find_if(filhos.cbegin(), filhos.cend(), [&filho](const FilhoFatia& f) { return f.nome == filho; })
        - filhos.cbegin();
    if (indice == filhos.size())
        return false;
    // What was appended to that child is in what replaces it; what was
    // appended to the others moves its place, not its order.
    fatia->acrescimos.removeIf([&filho](const Acrescimo& a) { return a.filho == filho; });
    consolidar(*fatia);
    fatia->estrutura.aguardando.removeIf([&filho](const ElementoTextoXML& e) { return e.nome() == filho; });
    const FilhoFatia antigo = filhos.at(indice);
    emendar(*fatia, antigo.inicio, antigo.inicio + antigo.tamanho, {texto});
    return true;
}

DocumentoFichasXML::Fatia* DocumentoFichasXML::fatiaParaEmendar(const QString& ficha, bool comFilhos)
{
    const QDomElement elemento = DocumentoXML::filho(dom_.documentElement(), ficha);
    if (elemento.isNull())
        return nullptr;
    qsizetype indice = indiceDe(elemento);
    if (indice < 0)
        indice = devolverAoTexto(elemento);
    if (indice < 0)
        return nullptr;
    Fatia& fatia = fatias_[indice];
    if (!fatia.lido.isNull()) {
        fatia.estrutura = {};
        if (comFilhos && !localizarFilhos(fatia))
            return nullptr;
        fatia.lido = QDomElement();
        fatia.apartado = QDomDocument();
    }
    if (comFilhos && !estruturar(fatia))
        return nullptr;
    return &fatia;
}

qsizetype DocumentoFichasXML::devolverAoTexto(const QDomElement& elemento)
{
    // Written as bytes() writes a loaded ficha: the start tag, each child,
    // the end tag, with each child's place noted on the way.
    QString texto;
    EscritorXML escritor(texto);
    escritor.inicio(elemento, false);
    QByteArray bytes = texto.toUtf8();
    Estrutura estrutura;
    estrutura.fimInicio = bytes.size();
    for (QDomNode no = elemento.firstChild(); !no.isNull(); no = no.nextSibling()) {
        if (no.isText() || no.isCDATASection())
            return -1;
        if (!no.isElement())
            continue;
        texto.clear();
        escritor.elemento(no.toElement());
        const qsizetype inicio = bytes.size();
        bytes += texto.toUtf8();
        estrutura.filhos.append({DocumentoXML::nomeLocal(no.toElement()), inicio, bytes.size() - inicio});
    }
    if (estrutura.filhos.isEmpty())
        return -1;
    estrutura.inicioFim = bytes.size();
    texto.clear();
    escritor.fim(elemento);
    bytes += texto.toUtf8();
    estrutura.estado = Estrutura::Estado::Lida;

    if (original_.isEmpty()) {
        original_ = inicioArquivo();
        fimRaiz_ = original_.size();
    }
    QDomElement substituto = dom_.createElementNS(ns_, DocumentoXML::nomeLocal(elemento));
    dom_.documentElement().replaceChild(substituto, elemento);
    const qsizetype tamanho = bytes.size();
    fatias_.append({substituto, 0, tamanho, QDomElement(), QDomDocument(), std::move(bytes), estrutura, {}});
    return fatias_.size() - 1;
}

void DocumentoFichasXML::consolidar(Fatia& fatia)
{
    if (fatia.acrescimos.isEmpty())
        return;
    const QList<Acrescimo> acrescimos = std::exchange(fatia.acrescimos, {});
    Estrutura& estrutura = fatia.estrutura;
    for (const Acrescimo& acrescimo : acrescimos) {
        if (acrescimo.filho.isEmpty()) {
            const qsizetype fimFicha = bytesDe(fatia).lastIndexOf('<');
            emendar(fatia, fimFicha, fimFicha, {acrescimo.texto});
            // The items are new children of the ficha, found again when
            // the children are known.
            if (estrutura.estado == Estrutura::Estado::Lida)
                localizarFilhos(fatia);
            continue;
        }
        for (qsizetype i = 0; i < estrutura.filhos.size(); ++i) {
            if (estrutura.filhos.at(i).nome == acrescimo.filho) {
                acrescentarAoFilho(fatia, i, acrescimo.texto);
                break;
            }
        }
        estrutura.aguardando.removeIf([&acrescimo](const ElementoTextoXML& e) { return e.nome() == acrescimo.filho; });
    }
}

void DocumentoFichasXML::acrescentarAoFilho(Fatia& fatia, qsizetype indiceFilho, const QByteArray& texto)
{
    const FilhoFatia filho = fatia.estrutura.filhos.at(indiceFilho);
    const QByteArrayView bytes = bytesDe(fatia).sliced(filho.inicio, filho.tamanho);
    if (!bytes.endsWith("/>")) {
        const qsizetype fimFilho = filho.inicio + bytes.lastIndexOf('<');
        emendar(fatia, fimFilho, fimFilho, {texto});
        return;
    }
    // "<Lista/>" becomes "<Lista>" + items + "</Lista>", under the name its
    // start tag gives, prefix and all.
    qsizetype fimNome = 1;
    while (fimNome < bytes.size() && !espaco(bytes.at(fimNome)) && bytes.at(fimNome) != '/')
        ++fimNome;
    const QByteArray inicioTag = bytes.first(bytes.size() - 2).toByteArray();
    const QByteArray fimTag = "</" + bytes.sliced(1, fimNome - 1).toByteArray() + '>';
    emendar(fatia, filho.inicio, filho.inicio + filho.tamanho, {inicioTag, ">", texto, fimTag});
}

void DocumentoFichasXML::emendar(Fatia& fatia, qsizetype de, qsizetype ate, std::initializer_list<QByteArrayView> partes)
{
    const QByteArrayView atual = bytesDe(fatia);
    qsizetype tamanho = atual.size() - (ate - de);
    for (const QByteArrayView parte : partes)
        tamanho += parte.size();
    QByteArray bytes;
    bytes.reserve(tamanho);
    bytes.append(atual.first(de));
    for (const QByteArrayView parte : partes)
        bytes.append(parte);
    bytes.append(atual.sliced(ate));
    const qsizetype delta = bytes.size() - atual.size();
    fatia.proprios = std::move(bytes);
    fatia.inicio = 0;
    fatia.tamanho = fatia.proprios.size();

    Estrutura& estrutura = fatia.estrutura;
    for (FilhoFatia& filho : estrutura.filhos) {
        const qsizetype fimFilho = filho.inicio + filho.tamanho;
        if (filho.inicio >= ate)
            filho.inicio += delta;
        else if (filho.inicio <= de && ate <= fimFilho && !(de == ate && de == fimFilho))
            filho.tamanho += delta;
    }
    if (estrutura.inicioFim >= ate)
        estrutura.inicioFim += delta;
}

QByteArray DocumentoFichasXML::bytes()
{
    // Stand-ins replaced by new fichas are gone from the tree.
    fatias_.removeIf([](const Fatia& fatia) { return fatia.substituto.parentNode().isNull(); });
    QDomElement raiz = dom_.documentElement();
    bool soElementos = !raiz.isNull() && raiz.hasChildNodes();
    for (QDomNode no = raiz.firstChild(); soElementos && !no.isNull(); no = no.nextSibling())
        soElementos = no.isElement();
    if (!soElementos)
        return DocumentoXML::bytes(documento());

    QByteArray saida;
    qsizetype tamanho = original_.size() + 4096;
    for (const Fatia& fatia : fatias_)
        tamanho += fatia.proprios.size();
    saida.reserve(tamanho);
    saida += inicioArquivo();
    const qsizetype fimInicio = saida.size();

    struct Escrita {
        QDomElement elemento;
        qsizetype fatia; // the stand-in's, or -1 for a loaded ficha
        qsizetype inicio;
        qsizetype tamanho;
    };
    QList<Escrita> escritas;
    qsizetype proxima = 0; // the stand-ins come in document order
    QString texto;
    EscritorXML escritor(texto);
    for (QDomElement e = raiz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const qsizetype inicio = saida.size();
        qsizetype indice = proxima < fatias_.size() && fatias_[proxima].substituto == e ? proxima : indiceDe(e);
        if (indice >= 0) {
            consolidar(fatias_[indice]);
            saida.append(bytesDe(fatias_[indice]));
            proxima = indice + 1;
        } else {
            texto.clear();
            escritor.elemento(e);
            saida += texto.toUtf8();
        }
        escritas.append({e, indice, inicio, saida.size() - inicio});
    }
    saida += fechoRaiz();
    saida += '\n';

    // From here on the written bytes are what every ficha waits as.
    original_ = saida;
    fimRaiz_ = fimInicio;
    QList<Fatia> fatias;
    fatias.reserve(escritas.size());
    for (const Escrita& escrita : escritas) {
        if (escrita.fatia >= 0) {
            Fatia fatia = fatias_[escrita.fatia];
            fatia.inicio = escrita.inicio;
            fatia.tamanho = escrita.tamanho;
            fatia.proprios.clear();
            fatias.append(fatia);
        } else {
            // The loaded ficha leaves the tree and stays as what was read.
            QDomElement substituto = dom_.createElementNS(ns_, DocumentoXML::nomeLocal(escrita.elemento));
            raiz.replaceChild(substituto, escrita.elemento);
            fatias.append({substituto, escrita.inicio, escrita.tamanho, escrita.elemento, QDomDocument(), QByteArray(), {}, {}});
        }
    }
    fatias_ = fatias;
    return saida;
}
