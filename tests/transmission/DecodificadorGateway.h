/*
 * Reads a gateway parameter string back into its pieces, so tests can compare what was encoded.
 * decodificarGateway cuts the text at six fixed two-letter tags and a final Y. Each tag is
 * preceded by a run of digits and A to F letters. It sums the characters before the last group,
 * then turns each group into a zero-padded decimal number or into text made of three-character
 * codes. It then slices those results into the fields of ParametrosGateway. A missing tag,
 * trailing text, an unparsable group or a wrong width gives nullopt.
 */
#pragma once

#include <QList>
#include <QString>
#include <optional>

// The gateway's side of docs/gateway.md, written from that page alone: the
// parameter text read back into its pieces.
struct ParametrosGateway {
    QString valor;
    QString controle;
    QString cpf;
    QString hash;
    QString imposto;
    QString quotas;
    QString uf;
    QString exercicio;
    QList<QString> grupos;
    QString soma;
    QString somaCalculada;
};

namespace decodificador_gateway {

// The group before a tag of letters G to Z; the text read moves past both.
inline std::optional<QString> proximoGrupo(QString& texto, const QString& tag)
{
    // The scan stops at the first character that is not a digit or an uppercase A to F, and the
    // tag must begin exactly there: for "1FKQ..." with tag KQ, i is 2, the group is "1F", and the
    // text then starts after KQ.
    qsizetype i = 0;
    while (i < texto.size() && (texto[i].isDigit() || (texto[i] >= u'A' && texto[i] <= u'F')))
        ++i;
    // On a missing tag the text is left untouched, and the caller gives up.
    if (texto.mid(i, tag.size()) != tag)
        return std::nullopt;
    const QString grupo = texto.left(i);
    texto.remove(0, i + tag.size());
    return grupo;
}

// Hexadecimal becomes decimal, padded on the left with zeros to the width: "1F" with 4 digits
// gives "0031". A longer number is not cut, which the width check of the caller catches. Text that
// does not parse gives an empty string.
inline QString numero(const QString& hexadecimal, int digitos)
{
    bool ok = false;
    const qulonglong valor = hexadecimal.toULongLong(&ok, 16);
    return ok ? QString::number(valor).rightJustified(digitos, u'0') : QString();
}

// Every three characters "0dd" make one character whose code is dd in decimal, so "065066" reads
// as "AB". A triple not starting with 0, or a length that is not a multiple of 3, gives an empty
// string.
inline QString texto(const QString& grupo)
{
    QString resultado;
    for (qsizetype i = 0; i + 3 <= grupo.size(); i += 3) {
        if (grupo[i] != u'0')
            return QString();
        resultado += QChar(grupo.mid(i + 1, 2).toInt());
    }
    return grupo.size() % 3 == 0 ? resultado : QString();
}

} // namespace decodificador_gateway

inline std::optional<ParametrosGateway> decodificarGateway(const QString& parametros)
{
    using namespace decodificador_gateway;
    ParametrosGateway p;
    QString resto = parametros;
    const QStringList tags{QStringLiteral("KQ"), QStringLiteral("PX"), QStringLiteral("MR"), QStringLiteral("ZW"),
        QStringLiteral("TN"), QStringLiteral("HJ")};
    // The tag order fixes the meaning of each group: grupos[0] is the one before KQ, and so on up
    // to grupos[5] before HJ.
    for (const QString& tag : tags) {
        const auto grupo = proximoGrupo(resto, tag);
        if (!grupo)
            return std::nullopt;
        p.grupos.append(*grupo);
    }
    const auto soma = proximoGrupo(resto, QStringLiteral("Y"));
    // The sum group must be the very last thing: anything after its Y rejects the whole string.
    if (!soma || !resto.isEmpty())
        return std::nullopt;
    p.soma = *soma;
    // The sum covers everything before the sum group and its Y, taken as UTF-16 code units and
    // written in uppercase hex: "AB" sums to 131, giving "83".
    const QString antes = parametros.left(parametros.size() - soma->size() - 1);
    qulonglong total = 0;
    for (const QChar c : antes)
        total += c.unicode();
    // The two sums are only stored here; the tests are the ones that compare them.
    p.somaCalculada = QString::number(total, 16).toUpper();

    const QString g1 = numero(p.grupos[0], 18);
    const QString g2 = texto(p.grupos[1]);
    const QString g3 = numero(p.grupos[2], 11);
    const QString g4 = texto(p.grupos[3]);
    const QString g5 = numero(p.grupos[4], 9);
    const QString g6 = texto(p.grupos[5]);
    // Expected widths are 18, 11 and 9 digits for the numeric groups, and 6, 10 and 5 characters
    // for the text groups.
    if (g1.size() != 18 || g2.size() != 6 || g3.size() != 11 || g4.size() != 10 || g5.size() != 9 || g6.size() != 5)
        return std::nullopt;
    // The 8-character value is spread over two groups: the first 5 digits of g1 followed by digits
    // 4 to 6 of g5.
    p.valor = g1.left(5) + g5.mid(3, 3);
    p.imposto = g1.mid(5, 13);
    p.exercicio = g2.left(4);
    p.uf = g2.mid(4, 2);
    p.controle = g3.left(10);
    p.quotas = g3.mid(10, 1);
    p.hash = g4;
    // The 11-digit CPF is rebuilt as 3 digits of g5, 3 of g6, 3 more of g5 and the last 2 of g6.
    p.cpf = g5.left(3) + g6.left(3) + g5.mid(6, 3) + g6.mid(3, 2);
    return p;
}
