/*
 * Records, ficha by ficha, what a statement transfer did, then renders it as JSON or as terminal
 * lines. Each recording call finds or creates its ficha through ficha(), so fichas keep the order
 * in which they were first touched. Within a ficha, sums and descriptions keep the order in which
 * their keys first appeared. Warnings are held apart and come after every ficha in the terminal
 * lines.
 */
#include "TransporteComprovante.h"

#include "core/Formatos.h"

#include <QJsonArray>

namespace {

// Doubles are shown as numbers through Formatos::numero. Any other type is shown as quoted text,
// so an amount stored as a string comes out quoted too.
QString textoValor(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::Double)
        return Formatos::numero(valor.toDouble(), 2, true);
    return u'"' + valor.toString() + u'"';
}

} // namespace

// Linear search by name; an unknown name appends an empty ficha. The reference points into fichas_
// and holds only until the next append to that list.
TransporteComprovante::Ficha& TransporteComprovante::ficha(const QString& nome)
{
    for (Ficha& f : fichas_) {
        if (f.nome == nome)
            return f;
    }
    fichas_.append(Ficha{nome, {}, {}, {}});
    return fichas_.last();
}

void TransporteComprovante::incluido(const QString& nomeFicha, const Valores& valores)
{
    ficha(nomeFicha).incluidos.append(valores);
}

void TransporteComprovante::somado(const QString& nomeFicha, const QString& chave, double valor)
{
    // A zero amount returns before the lookup, so it neither creates a ficha nor adds a key.
    if (valor == 0.0)
        return;
    Ficha& f = ficha(nomeFicha);
    // Example: somado("X", "A", 10) then somado("X", "A", 5) leaves one pair A = 15, in the place
    // where A first appeared.
    for (auto& soma : f.somados) {
        if (soma.first == chave) {
            soma.second += valor;
            return;
        }
    }
    f.somados.append({chave, valor});
}

void TransporteComprovante::descrito(const QString& nomeFicha, const QString& chave, const QString& texto)
{
    Ficha& f = ficha(nomeFicha);
    // A later text for the same key replaces the earlier one but keeps the key's first position.
    for (auto& descricao : f.descricoes) {
        if (descricao.first == chave) {
            descricao.second = texto;
            return;
        }
    }
    f.descricoes.append({chave, texto});
}

QJsonObject TransporteComprovante::paraJSON() const
{
    QJsonArray fichas;
    for (const Ficha& f : fichas_) {
        QJsonObject objeto{{QStringLiteral("ficha"), f.nome}};
        // Every path into ficha() appends something, so a ficha always has at least one of the
        // three parts written.
        if (!f.incluidos.isEmpty()) {
            QJsonArray incluidos;
            for (const Valores& valores : f.incluidos) {
                QJsonObject item;
                for (const auto& [chave, valor] : valores)
                    item.insert(chave, QJsonValue::fromVariant(valor));
                incluidos.append(item);
            }
            objeto.insert(QStringLiteral("incluidos"), incluidos);
        }
        if (!f.somados.isEmpty()) {
            QJsonObject somados;
            for (const auto& [chave, valor] : f.somados)
                somados.insert(chave, valor);
            objeto.insert(QStringLiteral("somados"), somados);
        }
        if (!f.descricoes.isEmpty()) {
            QJsonObject descricoes;
            for (const auto& [chave, texto] : f.descricoes)
                descricoes.insert(chave, texto);
            objeto.insert(QStringLiteral("descricoes"), descricoes);
        }
        fichas.append(objeto);
    }
    return {{QStringLiteral("avisos"), QJsonArray::fromStringList(avisos_)}, {QStringLiteral("fichas"), fichas}};
}

QStringList TransporteComprovante::linhas() const
{
    QStringList linhas;
    for (const Ficha& f : fichas_) {
        linhas << f.nome + u':';
        for (const Valores& valores : f.incluidos) {
            QStringList partes;
            for (const auto& [chave, valor] : valores)
                partes << chave + u' ' + textoValor(valor);
            // Each included item becomes one line, with its pairs in the form's order.
            linhas << QStringLiteral("  incluído: ") + partes.join(QStringLiteral(", "));
        }
        for (const auto& [chave, valor] : f.somados)
            linhas << QStringLiteral("  ") + chave + QStringLiteral(" + ") + Formatos::numero(valor, 2, true);
        for (const auto& [chave, texto] : f.descricoes)
            linhas << QStringLiteral("  ") + chave + QStringLiteral(" = \"") + texto + u'"';
    }
    // Warnings come after all fichas, whatever point of the transfer raised them.
    for (const QString& aviso : avisos_)
        linhas << QStringLiteral("Aviso: ") + aviso;
    return linhas;
}
