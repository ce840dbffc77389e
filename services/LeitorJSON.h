#pragma once

#include "core/EInvalido.h"
#include "core/TClasseStr.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A JSON document the program refuses: its syntax (with the line and column
// of the fault), a key it does not know, a value of the wrong kind, or a
// value a ficha refuses. The message begins with the path of the key.
VAXO_EXCECAO(EDocumentoJSON, EInvalido)

// Reads the documents the program takes in as JSON strictly: every value is
// checked for its kind where it is read, and a refusal names the path of the
// key (IdDeclaracao.CPF, Bens[3].ValorAnoAtual; the items of a list are
// counted from 1).
class LeitorJSON {
public:
    // The document's top-level object; a syntax fault gives its line and
    // column (counted from 1, in characters).
    static QJsonObject lerObjeto(const QByteArray& bytes);

    static QString caminho(const QString& pai, const QString& chave);
    static QString caminho(const QString& pai, qsizetype posicao);

    [[noreturn]] static void recusar(const QString& caminho, const QString& motivo);
    // Runs a setter of the model; what it refuses is told with the path and
    // the ficha's own message.
    template <class Aplicar>
    static void aplicar(const QString& caminho, Aplicar aplicar)
    {
        try {
            aplicar();
        } catch (const EDocumentoJSON&) {
            throw;
        } catch (const Excecao& e) {
            recusar(caminho, e.mensagem());
        }
    }

    static QString texto(const QJsonValue& valor, const QString& caminho, qsizetype tamanhoMaximo = 0);
    // An amount with at most the decimals given (2 or 4), below ten trillion
    // in size, so that it holds its cents exactly; negative only when asked.
    static double valor(const QJsonValue& valor, int casas, const QString& caminho, bool negativo = true);
    static qint64 inteiro(const QJsonValue& valor, qint64 minimo, qint64 maximo, const QString& caminho);
    // "dd/mm/aaaa", or null for the empty date.
    static QDate data(const QJsonValue& valor, const QString& caminho);
    // "S", "N", or "" (a blank too) for the question not answered.
    static Flag resposta(const QJsonValue& valor, const QString& caminho);
    static bool booleano(const QJsonValue& valor, const QString& caminho);
    static QJsonObject objeto(const QJsonValue& valor, const QString& caminho);
    static QJsonArray lista(const QJsonValue& valor, const QString& caminho);

    // The text of a date as the documents hold it: "dd/mm/aaaa", or an empty
    // text for the empty date.
    static QString textoData(const QDate& data);
};
