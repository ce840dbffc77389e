#include "LeitorItensSimplesXML.h"

#include "EscritorXML.h"
#include "NomesLidosXML.h"

#include <QString>

#include <cstring>
#include <string_view>
#include <vector>

namespace {

bool espaco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool inicioNome(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool letraNome(char c)
{
    return inicioNome(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Names from "xml" on, in any case, are the standard's own.
bool nomeReservado(std::string_view nome)
{
    return nome.size() >= 3 && (nome[0] | 0x20) == 'x' && (nome[1] | 0x20) == 'm' && (nome[2] | 0x20) == 'l';
}

// A character XML allows and that is taken as it is. Control characters,
// the C1 block and the non-characters are left to QXmlStreamReader, which
// judges them; tab, line feed and carriage return come only from references,
// literal ones being declined before (an attribute's literal whitespace is
// normalised to a space).
bool caractereSeguro(char32_t c)
{
    if (c == 0x9 || c == 0xA || c == 0xD)
        return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return false;
    if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return false;
    return c <= 0x10FFFF;
}

// The length of the UTF-8 sequence at p, which begins with a byte above
// ASCII; 0 when it is malformed, overlong, or stands for a character not
// taken as it is.
int sequenciaUtf8(const unsigned char* p, const unsigned char* fim)
{
    const unsigned char primeiro = *p;
    int tamanho = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if (primeiro >= 0xC2 && primeiro <= 0xDF) {
        tamanho = 2;
        c = primeiro & 0x1F;
        minimo = 0x80;
    } else if (primeiro >= 0xE0 && primeiro <= 0xEF) {
        tamanho = 3;
        c = primeiro & 0x0F;
        minimo = 0x800;
    } else if (primeiro >= 0xF0 && primeiro <= 0xF4) {
        tamanho = 4;
        c = primeiro & 0x07;
        minimo = 0x10000;
    } else {
        return 0;
    }
    if (fim - p < tamanho)
        return 0;
    for (int i = 1; i < tamanho; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    return c >= minimo && caractereSeguro(c) ? tamanho : 0;
}

// The character an entity or character reference from its '&' stands for,
// p moved past its ';'; 0 for anything else.
char32_t referencia(const char*& p, const char* fim)
{
    const char* nome = p + 1;
    const auto* ponto = static_cast<const char*>(std::memchr(nome, ';', static_cast<size_t>(fim - nome)));
    if (!ponto)
        return 0;
    const std::string_view texto(nome, static_cast<size_t>(ponto - nome));
    char32_t c = 0;
    if (texto == "lt") {
        c = '<';
    } else if (texto == "gt") {
        c = '>';
    } else if (texto == "amp") {
        c = '&';
    } else if (texto == "quot") {
        c = '"';
    } else if (texto == "apos") {
        c = '\'';
    } else if (texto.size() >= 2 && texto[0] == '#') {
        const bool hexadecimal = texto[1] == 'x';
        const std::string_view digitos = texto.substr(hexadecimal ? 2 : 1);
        if (digitos.empty() || digitos.size() > 7)
            return 0;
        for (const char d : digitos) {
            int valor = 0;
            if (d >= '0' && d <= '9')
                valor = d - '0';
            else if (hexadecimal && d >= 'a' && d <= 'f')
                valor = d - 'a' + 10;
            else if (hexadecimal && d >= 'A' && d <= 'F')
                valor = d - 'A' + 10;
            else
                return 0;
            c = c * (hexadecimal ? 16 : 10) + static_cast<char32_t>(valor);
        }
        if (!caractereSeguro(c))
            return 0;
    } else {
        return 0;
    }
    p = ponto + 1;
    return c;
}

QLatin1StringView latin1(std::string_view nome)
{
    return QLatin1StringView(nome.data(), static_cast<qsizetype>(nome.size()));
}

// One pass over the bytes, keeping the items (the elements from the third
// level down) as LeitorItensXML keeps them.
class Analise {
public:
    explicit Analise(const QByteArray& bytes) : p_(bytes.constData()), fim_(bytes.constData() + bytes.size()) {}

    bool ler(QList<ElementoTextoXML>& itens)
    {
        const std::string_view declaracao = EscritorXML::kDeclaracao;
        if (std::string_view(p_, static_cast<size_t>(fim_ - p_)).starts_with(declaracao))
            p_ += declaracao.size();
        bool raizLida = false;
        while (p_ < fim_) {
            if (*p_ != '<') {
                // Only whitespace between elements: the items carry their
                // data in attributes.
                if (!espaco(*p_))
                    return false;
                ++p_;
                continue;
            }
            if (fim_ - p_ < 2 || raizLida)
                return false;
            if (p_[1] == '/') {
                if (!lerFim(itens))
                    return false;
            } else if (!lerInicio(itens)) {
                return false;
            }
            raizLida = abertos_.empty();
        }
        return raizLida;
    }

private:
    struct Atributo {
        std::string_view nome;
        QString valor;
    };

    void pularEspacos()
    {
        while (p_ < fim_ && espaco(*p_))
            ++p_;
    }

    bool lerNome(std::string_view& nome)
    {
        const char* inicio = p_;
        if (p_ >= fim_ || !inicioNome(*p_))
            return false;
        ++p_;
        while (p_ < fim_ && letraNome(*p_))
            ++p_;
        nome = std::string_view(inicio, static_cast<size_t>(p_ - inicio));
        return true;
    }

    // From the opening quote; p_ moved past the closing one.
    bool lerValor(QString& valor)
    {
        const char aspa = *p_;
        const char* inicio = p_ + 1;
        const auto* fecho = static_cast<const char*>(std::memchr(inicio, aspa, static_cast<size_t>(fim_ - inicio)));
        if (!fecho)
            return false;
        bool simples = true;
        for (const char* q = inicio; q < fecho; ++q) {
            const auto c = static_cast<unsigned char>(*q);
            if (c < 0x20 || c == '<' || c == 0x7F)
                return false;
            if (c == '&' || c >= 0x80)
                simples = false;
        }
        p_ = fecho + 1;
        if (simples) {
            valor = QString::fromLatin1(inicio, fecho - inicio);
            return true;
        }
        valor.clear();
        valor.reserve(fecho - inicio);
        const char* corrido = inicio; // where the bytes taken as they are begin
        for (const char* q = inicio; q < fecho;) {
            const auto c = static_cast<unsigned char>(*q);
            if (c >= 0x80) {
                const int tamanho = sequenciaUtf8(reinterpret_cast<const unsigned char*>(q),
                                                  reinterpret_cast<const unsigned char*>(fecho));
                if (tamanho == 0)
                    return false;
                q += tamanho;
            } else if (c == '&') {
                valor += QString::fromUtf8(corrido, q - corrido);
                const char32_t referido = referencia(q, fecho);
                if (referido == 0)
                    return false;
                if (referido > 0xFFFF) {
                    valor += QChar(QChar::highSurrogate(referido));
                    valor += QChar(QChar::lowSurrogate(referido));
                } else {
                    valor += QChar(static_cast<char16_t>(referido));
                }
                corrido = q;
            } else {
                ++q;
            }
        }
        valor += QString::fromUtf8(corrido, fecho - corrido);
        return true;
    }

    bool lerInicio(QList<ElementoTextoXML>& itens)
    {
        ++p_; // '<'
        std::string_view nome;
        if (!lerNome(nome) || nomeReservado(nome))
            return false;
        const size_t profundidade = abertos_.size() + 1; // 1 the root, 2 the ficha, 3 its items
        atributos_.clear();
        bool vazio = false;
        for (;;) {
            const char* antes = p_;
            pularEspacos();
            if (p_ >= fim_)
                return false;
            if (*p_ == '>') {
                ++p_;
                break;
            }
            if (*p_ == '/') {
                if (fim_ - p_ < 2 || p_[1] != '>')
                    return false;
                p_ += 2;
                vazio = true;
                break;
            }
            std::string_view nomeAtributo;
            if (p_ == antes || !lerNome(nomeAtributo))
                return false;
            pularEspacos();
            if (p_ >= fim_ || *p_ != '=')
                return false;
            ++p_;
            pularEspacos();
            if (p_ >= fim_ || (*p_ != '"' && *p_ != '\''))
                return false;
            QString valor;
            if (!lerValor(valor))
                return false;
            for (const Atributo& atributo : atributos_) {
                if (atributo.nome == nomeAtributo)
                    return false;
            }
            // The default namespace of the root and the ficha declares no
            // attribute; any other name of the standard's is declined.
            if (nomeReservado(nomeAtributo)
                && (nomeAtributo != "xmlns" || profundidade >= 3
                    || valor == QLatin1StringView("http://www.w3.org/XML/1998/namespace")
                    || valor == QLatin1StringView("http://www.w3.org/2000/xmlns/")))
                return false;
            atributos_.push_back({nomeAtributo, std::move(valor)});
        }

        if (profundidade < 3) {
            if (!vazio)
                abertos_.push_back(nome);
            return true;
        }
        ElementoTextoXML elemento(nomes_.de(latin1(nome)));
        elemento.reservarAtributos(static_cast<qsizetype>(atributos_.size()));
        for (const Atributo& atributo : atributos_)
            elemento.setAttribute(nomes_.de(latin1(atributo.nome)), atributo.valor);
        if (vazio) {
            fechar(std::move(elemento), itens);
        } else {
            abertos_.push_back(nome);
            emAberto_.append(std::move(elemento));
        }
        return true;
    }

    bool lerFim(QList<ElementoTextoXML>& itens)
    {
        p_ += 2; // "</"
        std::string_view nome;
        if (!lerNome(nome))
            return false;
        pularEspacos();
        if (p_ >= fim_ || *p_ != '>' || abertos_.empty() || abertos_.back() != nome)
            return false;
        ++p_;
        const size_t profundidade = abertos_.size();
        abertos_.pop_back();
        if (profundidade >= 3)
            fechar(emAberto_.takeLast(), itens);
        return true;
    }

    // A closed item goes to the list, or into the element it is inside.
    void fechar(ElementoTextoXML elemento, QList<ElementoTextoXML>& itens)
    {
        if (emAberto_.isEmpty())
            itens.append(std::move(elemento));
        else
            emAberto_.last().appendChild(std::move(elemento));
    }

    const char* p_;
    const char* const fim_;
    NomesLidosXML nomes_;
    std::vector<std::string_view> abertos_;   // the names of the elements open, the root first
    QList<ElementoTextoXML> emAberto_;         // the items open, and the elements open inside them
    std::vector<Atributo> atributos_;          // of the start tag being read
};

} // namespace

bool LeitorItensSimplesXML::ler(const QByteArray& documento, QList<ElementoTextoXML>& itens)
{
    itens.clear();
    Analise analise(documento);
    if (analise.ler(itens))
        return true;
    itens.clear();
    return false;
}
