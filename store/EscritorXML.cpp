#include "EscritorXML.h"

#include "DocumentoXML.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// What a character becomes in the text: itself (nullptr), an entity, or
// nothing at all (""), for the characters XML cannot carry: control
// characters other than tab and line breaks, U+FFFE and U+FFFF, halves of
// surrogate pairs standing alone. Written, they would leave a file that no
// longer loads.
const char* troca(const char16_t* texto, qsizetype i, qsizetype tamanho, bool atributo)
{
    const char16_t c = texto[i];
    switch (c) {
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'&': return "&amp;";
    case u'"': return "&quot;";
    // In a value, line breaks and tabs are kept as references, or a reader
    // would turn them into blanks.
    case u'\t': return atributo ? "&#9;" : nullptr;
    case u'\n': return atributo ? "&#10;" : nullptr;
    case u'\r': return atributo ? "&#13;" : nullptr;
    default: break;
    }
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
        return "";
    if (QChar::isHighSurrogate(c))
        return i + 1 < tamanho && QChar::isLowSurrogate(texto[i + 1]) ? nullptr : "";
    if (QChar::isLowSurrogate(c))
        return i > 0 && QChar::isHighSurrogate(texto[i - 1]) ? nullptr : "";
    return nullptr;
}

bool comum(char16_t c)
{
    return c > u'>' && c < 0xD800;
}

} // namespace

void EscritorXML::declaracao()
{
    saida_ += QLatin1StringView(kDeclaracao.data(), static_cast<qsizetype>(kDeclaracao.size()));
}

void EscritorXML::elemento(const QDomElement& elemento, bool raiz)
{
    abrir(elemento, raiz);
    bool aberto = true; // the start tag still waits for its '>'
    for (QDomNode filho = elemento.firstChild(); !filho.isNull(); filho = filho.nextSibling()) {
        const bool texto = filho.isText() || filho.isCDATASection();
        if (!texto && !filho.isElement())
            continue;
        if (aberto) {
            saida_ += u'>';
            aberto = false;
        }
        if (texto)
            escapar(filho.nodeValue(), false);
        else
            this->elemento(filho.toElement(), false);
    }
    if (aberto)
        saida_ += QLatin1StringView("/>");
    else
        fim(elemento);
}

void EscritorXML::inicio(const QDomElement& elemento, bool raiz)
{
    abrir(elemento, raiz);
    saida_ += u'>';
}

void EscritorXML::fim(const QDomElement& elemento)
{
    saida_ += QLatin1StringView("</");
    saida_ += DocumentoXML::nomeLocal(elemento);
    saida_ += u'>';
}

void EscritorXML::abrir(const QDomElement& elemento, bool raiz)
{
    saida_ += u'<';
    saida_ += DocumentoXML::nomeLocal(elemento);
    if (raiz && !elemento.namespaceURI().isEmpty()) {
        saida_ += QLatin1StringView(" xmlns=\"");
        escapar(elemento.namespaceURI(), true);
        saida_ += u'"';
    }
    atributos(elemento);
}

bool EscritorXML::nomesOrdenados(const QDomNamedNodeMap& mapa, QList<Atributo>& nomes, QStringList& valores) const
{
    struct Lido {
        Atributo nome;
        QString valor;
    };
    QList<Lido> lidos;
    lidos.reserve(mapa.count());
    for (int i = 0; i < mapa.count(); ++i) {
        const QDomAttr atributo = mapa.item(i).toAttr();
        lidos.append({{atributo.nodeName(), DocumentoXML::nomeLocal(atributo), atributo.prefix(), atributo.namespaceURI()},
            atributo.value()});
    }
    // By name, and by value where two share a local name, so the bytes never
    // depend on the map's order.
    std::sort(lidos.begin(), lidos.end(), [](const Lido& a, const Lido& b) {
        return a.nome.local != b.nome.local ? a.nome.local < b.nome.local : a.valor < b.valor;
    });
    bool distintos = true;
    nomes.clear();
    valores.clear();
    for (qsizetype i = 0; i < lidos.size(); ++i) {
        distintos = distintos && (i == 0 || lidos[i].nome.local != lidos[i - 1].nome.local);
        nomes.append(lidos[i].nome);
        valores.append(lidos[i].valor);
    }
    return distintos;
}

QDomAttr EscritorXML::procurar(const QDomNamedNodeMap& mapa, const Atributo& nome)
{
    // Qt keys an attribute read with its namespace by that namespace and
    // its local name, any other by its whole name.
    return (nome.ns.isEmpty() ? mapa.namedItem(nome.nome) : mapa.namedItemNS(nome.ns, nome.local)).toAttr();
}

void EscritorXML::atributos(const QDomElement& elemento)
{
    const QDomNamedNodeMap mapa = elemento.attributes();
    if (mapa.isEmpty())
        return;
    // The same names as the last element of this name: looked up by name,
    // the map is not walked.
    const QString nomeElemento = DocumentoXML::nomeLocal(elemento);
    const auto conhecidos = nomesPorElemento_.constFind(nomeElemento);
    if (conhecidos != nomesPorElemento_.cend() && conhecidos->size() == mapa.count()) {
        QList<QDomAttr> achados;
        achados.reserve(conhecidos->size());
        for (const Atributo& nome : *conhecidos) {
            const QDomAttr atributo = procurar(mapa, nome);
            if (atributo.isNull() || DocumentoXML::nomeLocal(atributo) != nome.local || atributo.prefix() != nome.prefixo)
                break;
            achados.append(atributo);
        }
        if (achados.size() == conhecidos->size()) {
            for (qsizetype i = 0; i < achados.size(); ++i)
                atributo((*conhecidos)[i].local, (*conhecidos)[i].prefixo, achados[i].value());
            return;
        }
    }

    QList<Atributo> nomes;
    QStringList valores;
    // Names one element shares with the next are kept only when their
    // order cannot depend on the values.
    if (nomesOrdenados(mapa, nomes, valores))
        nomesPorElemento_.insert(nomeElemento, nomes);
    else
        nomesPorElemento_.remove(nomeElemento);
    for (qsizetype i = 0; i < nomes.size();) {
        // Attributes of one local name in different namespaces would all be
        // written under that name, and no parser reads an element that
        // repeats one: the one the store reads by that name is kept (the one
        // without a prefix, else the first).
        qsizetype fim = i + 1;
        qsizetype escolhido = i;
        for (; fim < nomes.size() && nomes[fim].local == nomes[i].local; ++fim) {
            if (!nomes[escolhido].prefixo.isEmpty() && nomes[fim].prefixo.isEmpty())
                escolhido = fim;
        }
        atributo(nomes[escolhido].local, nomes[escolhido].prefixo, valores[escolhido]);
        i = fim;
    }
}

QByteArray EscritorXML::utf8(const ElementoTextoXML& elemento)
{
    QByteArray saida;
    escreverUtf8(elemento, saida);
    return saida;
}

void EscritorXML::escreverUtf8(const ElementoTextoXML& elemento, QByteArray& saida)
{
    saida += '<';
    nomeUtf8(elemento.nome(), saida);
    using Par = std::pair<QString, QString>;
    QVarLengthArray<const Par*, 32> pares;
    for (const Par& par : elemento.atributos())
        pares.append(&par);
    std::sort(pares.begin(), pares.end(), [](const Par* a, const Par* b) { return *a < *b; });
    for (const Par* par : pares) {
        // Set by name alone, as setAttribute sets them; the namespace
        // declarations are the root's alone.
        if (par->first == u"xmlns")
            continue;
        saida += ' ';
        nomeUtf8(par->first, saida);
        saida += "=\"";
        escaparUtf8(par->second, true, saida);
        saida += '"';
    }
    if (elemento.filhos().isEmpty()) {
        saida += "/>";
        return;
    }
    saida += '>';
    for (const ElementoTextoXML& filho : elemento.filhos())
        escreverUtf8(filho, saida);
    saida += "</";
    nomeUtf8(elemento.nome(), saida);
    saida += '>';
}

char* EscritorXML::reservarUtf8(QByteArray& saida, qsizetype quantos)
{
    // With the same growth as an append, so that ten thousand items do not
    // copy the bytes written before them each time.
    const qsizetype preciso = saida.size() + quantos;
    if (saida.capacity() < preciso)
        saida.reserve(std::max(preciso, 2 * saida.capacity()));
    const qsizetype antes = saida.size();
    saida.resize(preciso);
    return saida.data() + antes;
}

void EscritorXML::nomeUtf8(const QString& nome, QByteArray& saida)
{
    // The store's names are ASCII, and go byte for byte.
    char* p = reservarUtf8(saida, nome.size());
    for (const QChar c : nome) {
        if (c.unicode() >= 0x80) {
            saida.truncate(saida.size() - nome.size());
            saida += nome.toUtf8();
            return;
        }
        *p++ = static_cast<char>(c.unicode());
    }
}

void EscritorXML::escaparUtf8(const QString& texto, bool atributo, QByteArray& saida)
{
    const char16_t* dados = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype tamanho = texto.size();
    // Room for the worst case, an entity of six bytes for each character.
    char* p = reservarUtf8(saida, 6 * tamanho);
    for (qsizetype i = 0; i < tamanho; ++i) {
        const char16_t c = dados[i];
        if (c < 0x80 && comum(c)) {
            *p++ = static_cast<char>(c);
            continue;
        }
        if (const char* entidade = troca(dados, i, tamanho, atributo)) {
            for (; *entidade; ++entidade)
                *p++ = *entidade;
            continue;
        }
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c)) {
            // troca() let it through: its low half follows.
            const char32_t u = QChar::surrogateToUcs4(c, dados[++i]);
            *p++ = static_cast<char>(0xF0 | (u >> 18));
            *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    saida.truncate(p - saida.constData());
}

void EscritorXML::atributo(const QString& local, const QString& prefixo, const QString& valor)
{
    // The namespace declarations are the root's alone.
    if (local == u"xmlns" || prefixo == u"xmlns")
        return;
    saida_ += u' ';
    saida_ += local;
    saida_ += QLatin1StringView("=\"");
    escapar(valor, true);
    saida_ += u'"';
}

void EscritorXML::escapar(const QString& texto, bool atributo)
{
    const char16_t* dados = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype tamanho = texto.size();
    qsizetype corrido = 0; // where the characters written as they are begin
    for (qsizetype i = 0; i < tamanho; ++i) {
        if (comum(dados[i]))
            continue;
        const char* entidade = troca(dados, i, tamanho, atributo);
        if (!entidade)
            continue;
        saida_.append(QStringView(dados + corrido, i - corrido));
        saida_ += QLatin1StringView(entidade);
        corrido = i + 1;
    }
    saida_.append(QStringView(dados + corrido, tamanho - corrido));
}
