#pragma once

#include "DescricaoEsquemaJSON.h"
#include "EscritorJSON.h"
#include "LeitorJSON.h"

#include <functional>
#include <utility>
#include <vector>

// The mapping of one kind of object to a JSON object: its keys in the order
// they are written, how each value is read from the object and written
// back through its setter. Writing gives every key; reading refuses a key
// the schema does not know, a value of the wrong kind and a value the
// object's setter refuses, each with its path, and leaves untouched what the
// document leaves out.
template <class T>
class EsquemaJSON : public DescricaoEsquemaJSON {
public:
    using Escrever = std::function<void(EscritorJSON&, const T&)>;
    using Ler = std::function<void(T&, const QJsonValue&, const QString&)>;
    using Condicao = std::function<bool(const T&)>;

    struct Campo {
        Chave chave;
        Escrever escrever;
        Ler ler;
        bool obrigatorio = false;
        // A key that belongs to the object only when this holds (a ficha of
        // one model); otherwise it is not written and is refused when read.
        Condicao condicao;
        QString foraDaCondicao;

        Campo& obrigatoria()
        {
            obrigatorio = true;
            return *this;
        }
        Campo& quando(Condicao c, QString motivo)
        {
            condicao = std::move(c);
            foraDaCondicao = std::move(motivo);
            return *this;
        }
        Campo& nota(QString texto)
        {
            chave.nota = std::move(texto);
            return *this;
        }
    };

    EsquemaJSON() = default;
    explicit EsquemaJSON(std::vector<Campo> campos) : campos_(std::move(campos)) {}

    void escrever(EscritorJSON& escritor, const T& objeto) const
    {
        escritor.abrirObjeto();
        for (const Campo& campo : campos_) {
            if (campo.condicao && !campo.condicao(objeto))
                continue;
            escritor.chave(campo.chave.nome);
            campo.escrever(escritor, objeto);
        }
        escritor.fecharObjeto();
    }

    void ler(const QJsonValue& valor, T& objeto, const QString& caminho) const
    {
        const QJsonObject lido = LeitorJSON::objeto(valor, caminho);
        // In the schema's order, whatever the document's: a value may depend
        // on one read before it (the kind of an address, its CEP), and a
        // document of another kind is told by its "formato" first.
        for (const Campo& campo : campos_) {
            const QString caminhoCampo = LeitorJSON::caminho(caminho, campo.chave.nome);
            const auto i = lido.constFind(campo.chave.nome);
            if (i == lido.constEnd()) {
                if (campo.obrigatorio)
                    LeitorJSON::recusar(caminhoCampo, QStringLiteral("chave obrigatória ausente"));
                continue;
            }
            if (campo.condicao && !campo.condicao(objeto))
                LeitorJSON::recusar(caminhoCampo, campo.foraDaCondicao);
            campo.ler(objeto, *i, caminhoCampo);
        }
        for (auto i = lido.begin(); i != lido.end(); ++i) {
            if (!conhece(i.key()))
                LeitorJSON::recusar(LeitorJSON::caminho(caminho, i.key()), QStringLiteral("chave desconhecida"));
        }
    }

    std::vector<Chave> chaves() const override
    {
        std::vector<Chave> lista;
        for (const Campo& campo : campos_)
            lista.push_back(campo.chave);
        return lista;
    }

    // --- The kinds of key ---------------------------------------------------

    template <class G, class S>
    static Campo texto(const QString& nome, G get, S set, qsizetype tamanhoMaximo = 0)
    {
        const QString tipo = tamanhoMaximo > 0 ? QStringLiteral("texto, até %1 caracteres").arg(tamanhoMaximo)
                                               : QStringLiteral("texto");
        return campo(nome, tipo,
                [get](EscritorJSON& w, const T& o) { w.texto(std::invoke(get, o)); },
                [set, tamanhoMaximo](T& o, const QJsonValue& v, const QString& c) {
                    const QString lido = LeitorJSON::texto(v, c, tamanhoMaximo);
                    LeitorJSON::aplicar(c, [&] { std::invoke(set, o, lido); });
                });
    }

    // An amount of 2 or 4 decimals.
    template <class G, class S>
    static Campo valor(const QString& nome, int casas, G get, S set, bool negativo = true)
    {
        QString tipo = QStringLiteral("número, até %1 casas decimais").arg(casas);
        if (!negativo)
            tipo += QStringLiteral(", não negativo");
        return campo(nome, tipo,
                [get, casas](EscritorJSON& w, const T& o) { w.numero(std::invoke(get, o), casas); },
                [set, casas, negativo](T& o, const QJsonValue& v, const QString& c) {
                    const double lido = LeitorJSON::valor(v, casas, c, negativo);
                    LeitorJSON::aplicar(c, [&] { std::invoke(set, o, lido); });
                });
    }

    template <class G, class S>
    static Campo inteiro(const QString& nome, qint64 minimo, qint64 maximo, G get, S set)
    {
        return campo(nome, QStringLiteral("inteiro de %1 a %2").arg(minimo).arg(maximo),
                [get](EscritorJSON& w, const T& o) { w.inteiro(std::invoke(get, o)); },
                [set, minimo, maximo](T& o, const QJsonValue& v, const QString& c) {
                    const qint64 lido = LeitorJSON::inteiro(v, minimo, maximo, c);
                    LeitorJSON::aplicar(c, [&] { std::invoke(set, o, lido); });
                });
    }

    // "dd/mm/aaaa", null for the empty date.
    template <class G, class S>
    static Campo data(const QString& nome, G get, S set)
    {
        return campo(nome, QStringLiteral("data \"dd/mm/aaaa\" ou null"),
                [get](EscritorJSON& w, const T& o) {
                    const QString texto = LeitorJSON::textoData(std::invoke(get, o));
                    if (texto.isEmpty())
                        w.nulo();
                    else
                        w.texto(texto);
                },
                [set](T& o, const QJsonValue& v, const QString& c) {
                    const QDate lida = LeitorJSON::data(v, c);
                    LeitorJSON::aplicar(c, [&] { std::invoke(set, o, lida); });
                });
    }

    // A three-state answer: "S", "N", "" for not answered.
    template <class G, class S>
    static Campo resposta(const QString& nome, G get, S set)
    {
        return campo(nome, QStringLiteral("\"S\", \"N\" ou \"\" (sem resposta)"),
                [get](EscritorJSON& w, const T& o) {
                    const Flag flag = std::invoke(get, o);
                    w.texto(flag == kFlagSim ? QStringLiteral("S") : flag == kFlagNao ? QStringLiteral("N") : QString());
                },
                [set](T& o, const QJsonValue& v, const QString& c) {
                    const Flag lida = LeitorJSON::resposta(v, c);
                    LeitorJSON::aplicar(c, [&] { std::invoke(set, o, lida); });
                });
    }

    template <class G, class S>
    static Campo booleano(const QString& nome, G get, S set)
    {
        return campo(nome, QStringLiteral("true ou false"),
                [get](EscritorJSON& w, const T& o) { w.booleano(std::invoke(get, o)); },
                [set](T& o, const QJsonValue& v, const QString& c) {
                    const bool lido = LeitorJSON::booleano(v, c);
                    LeitorJSON::aplicar(c, [&] { std::invoke(set, o, lido); });
                });
    }

    // A whole number given by the object's place (the month of a list of
    // twelve): written for the reader, and when read it must agree.
    template <class G>
    static Campo posicao(const QString& nome, G get)
    {
        return campo(nome, QStringLiteral("inteiro, igual à posição na lista"),
                [get](EscritorJSON& w, const T& o) { w.inteiro(std::invoke(get, o)); },
                [get](T& o, const QJsonValue& v, const QString& c) {
                    const qint64 esperado = std::invoke(get, o);
                    if (LeitorJSON::inteiro(v, kMenorInteiro, kMaiorInteiro, c) != esperado)
                        LeitorJSON::recusar(c, QStringLiteral("esperado %1").arg(esperado));
                });
    }

    // A text every document of the kind holds (its format's name).
    static Campo constante(const QString& nome, const QString& valor)
    {
        return campo(nome, QStringLiteral("texto \"%1\"").arg(valor),
                [valor](EscritorJSON& w, const T&) { w.texto(valor); },
                [valor](T&, const QJsonValue& v, const QString& c) {
                    if (LeitorJSON::texto(v, c) != valor)
                        LeitorJSON::recusar(c, QStringLiteral("esperado \"%1\"").arg(valor));
                });
    }

    // A number every document of the kind holds (its format's version).
    static Campo constante(const QString& nome, qint64 valor)
    {
        return campo(nome, QStringLiteral("inteiro %1").arg(valor),
                [valor](EscritorJSON& w, const T&) { w.inteiro(valor); },
                [valor](T&, const QJsonValue& v, const QString& c) {
                    if (LeitorJSON::inteiro(v, kMenorInteiro, kMaiorInteiro, c) != valor)
                        LeitorJSON::recusar(c, QStringLiteral("esperado %1").arg(valor));
                });
    }

    // An object of its own schema, reached by reference: acesso takes the
    // object, const or not, and gives the part (a generic lambda serves).
    template <class U, class Acesso>
    static Campo objeto(const QString& nome, const EsquemaJSON<U>& esquema, Acesso acesso)
    {
        return campo(nome, QStringLiteral("objeto"),
                [&esquema, acesso](EscritorJSON& w, const T& o) { esquema.escrever(w, acesso(o)); },
                [&esquema, acesso](T& o, const QJsonValue& v, const QString& c) { esquema.ler(v, acesso(o), c); },
                &esquema);
    }

    // A list of objects of one schema, in its order: acesso gives the
    // container (a std::vector or a QList), novo a new item for a position
    // counted from 1; quantidade, when given, is the only length allowed.
    template <class U, class Acesso, class Novo>
    static Campo lista(const QString& nome, const EsquemaJSON<U>& esquema, Acesso acesso, Novo novo,
                       qsizetype quantidade = -1)
    {
        const QString tipo = quantidade >= 0 ? QStringLiteral("lista de %1 objetos").arg(quantidade)
                                             : QStringLiteral("lista de objetos");
        return campo(nome, tipo,
                [&esquema, acesso](EscritorJSON& w, const T& o) {
                    w.abrirLista();
                    for (const auto& item : acesso(o))
                        esquema.escrever(w, item);
                    w.fecharLista();
                },
                [&esquema, acesso, novo, quantidade](T& o, const QJsonValue& v, const QString& c) {
                    const QJsonArray itens = LeitorJSON::lista(v, c);
                    if (quantidade >= 0 && itens.size() != quantidade)
                        LeitorJSON::recusar(c, QStringLiteral("esperada lista de %1 objetos").arg(quantidade));
                    auto& container = acesso(o);
                    container.clear();
                    for (qsizetype i = 0; i < itens.size(); ++i) {
                        U item = novo(std::as_const(o), i + 1);
                        esquema.ler(itens[i], item, LeitorJSON::caminho(c, i + 1));
                        container.push_back(std::move(item));
                    }
                },
                &esquema, true);
    }

    template <class U, class Acesso>
    static Campo lista(const QString& nome, const EsquemaJSON<U>& esquema, Acesso acesso)
    {
        return lista(nome, esquema, acesso, [](const T&, qsizetype) { return U(); });
    }

private:
    static Campo campo(const QString& nome, const QString& tipo, Escrever escrever, Ler ler,
                       const DescricaoEsquemaJSON* filho = nullptr, bool lista = false)
    {
        Campo novo;
        novo.chave.nome = nome;
        novo.chave.tipo = tipo;
        novo.chave.filho = filho;
        novo.chave.lista = lista;
        novo.escrever = std::move(escrever);
        novo.ler = std::move(ler);
        return novo;
    }

    static constexpr qint64 kMenorInteiro = -(qint64(1) << 53);
    static constexpr qint64 kMaiorInteiro = qint64(1) << 53;

    bool conhece(const QString& nome) const
    {
        for (const Campo& campo : campos_) {
            if (campo.chave.nome == nome)
                return true;
        }
        return false;
    }

    std::vector<Campo> campos_;
};
