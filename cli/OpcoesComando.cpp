/*
 * Sorts each word of the line into a value option, a flag or a plain argument, and stops at the
 * first word that fits none.
 */
#include "OpcoesComando.h"

QString ArgumentosComando::ler(const OpcoesComando& opcoes, const QStringList& linha)
{
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QString& a = linha[i];
        if (opcoes.comValor.contains(a)) {
            if (i + 1 >= linha.size())
                return QStringLiteral("A opção %1 pede um valor").arg(a);
            // The next word is taken as the value even when it starts with '-'; a repeated option
            // keeps its last value.
            valores_.insert(a, linha[++i]);
        } else if (opcoes.sinalizadores.contains(a)) {
            sinais_.insert(a);
        } else if (a.startsWith(u'-')) {
            return QStringLiteral("Opção desconhecida: %1").arg(a);
        } else if (argumentos_.size() < opcoes.maximoArgumentos) {
            argumentos_.append(a);
        } else {
            return QStringLiteral("Argumento a mais: %1").arg(a);
        }
    }
    return QString();
}
