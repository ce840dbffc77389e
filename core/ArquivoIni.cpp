#include "ArquivoIni.h"

#include "Cp1252.h"
#include "GravacaoSegura.h"

#include <QFile>
#include <QStringList>

namespace {

QString lerArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return Cp1252::decodificar(arquivo.readAll());
}

// "[Secao]" gives "Secao"; any other line gives a null text.
QString nomeSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype fim = t.indexOf(u']');
        if (fim > 0)
            return t.mid(1, fim - 1).trimmed();
    }
    return QString();
}

bool ehComentario(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.startsWith(u';') || t.startsWith(u'#');
}

// The key of a "chave=valor" line, or a null text.
QString nomeChave(const QString& linha)
{
    if (ehComentario(linha) || !nomeSecao(linha).isNull())
        return QString();
    const qsizetype igual = linha.indexOf(u'=');
    return igual < 0 ? QString() : linha.left(igual).trimmed();
}

QString valorDaLinha(const QString& linha)
{
    QString valor = linha.mid(linha.indexOf(u'=') + 1).trimmed();
    if (valor.size() >= 2 && valor.startsWith(u'"') && valor.endsWith(u'"'))
        valor = valor.mid(1, valor.size() - 2);
    return valor;
}

bool mesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ArquivoIni::ArquivoIni(QString caminho) : caminho_(std::move(caminho)) {}

QString ArquivoIni::lerTexto(const QString& secao, const QString& chave) const
{
    bool naSecao = false;
    const QStringList linhas = lerArquivo(caminho_).split(u'\n');
    for (QString linha : linhas) {
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        const QString s = nomeSecao(linha);
        if (!s.isNull()) {
            naSecao = mesmoNome(s, secao);
            continue;
        }
        const QString k = nomeChave(linha);
        if (naSecao && !k.isEmpty() && mesmoNome(k, chave))
            return valorDaLinha(linha);
    }
    return {};
}

bool ArquivoIni::lerBooleano(const QString& secao, const QString& chave) const
{
    bool ok = false;
    const int valor = lerTexto(secao, chave).toInt(&ok);
    return ok && valor != 0;
}

void ArquivoIni::gravarTexto(const QString& secao, const QString& chave, const QString& valor)
{
    // Lines are cut at '\n' exactly as lerTexto cuts them, each keeping its
    // own '\r': a file with mixed line ends must not hide a section from
    // the writer that the reader sees, or the value written would be lost.
    const QString texto = lerArquivo(caminho_);
    const QString cr = texto.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r") : QString();
    QStringList linhas = texto.isEmpty() ? QStringList() : texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    else if (!linhas.isEmpty())
        linhas.last() += cr; // the last line had no end; it gets the file's
    const auto gravarLinhas = [this, &linhas] {
        GravacaoSegura::gravar(caminho_, Cp1252::codificar(linhas.join(u'\n') + u'\n'));
    };

    const QString novaLinha = chave + u'=' + valor + cr;
    qsizetype fimDaSecao = -1;
    bool naSecao = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString s = nomeSecao(linhas[i]);
        if (!s.isNull()) {
            naSecao = mesmoNome(s, secao);
            if (naSecao)
                fimDaSecao = i + 1;
            continue;
        }
        if (!naSecao)
            continue;
        const QString k = nomeChave(linhas[i]);
        if (!k.isEmpty() && mesmoNome(k, chave)) {
            // The key keeps the spelling the file gave it, the line its end.
            const QString fim = linhas[i].endsWith(u'\r') ? QStringLiteral("\r") : QString();
            linhas[i] = linhas[i].left(linhas[i].indexOf(u'=') + 1) + valor + fim;
            gravarLinhas();
            return;
        }
        // A new key goes after the section's last non-blank line.
        if (!linhas[i].trimmed().isEmpty())
            fimDaSecao = i + 1;
    }

    if (fimDaSecao >= 0) {
        linhas.insert(fimDaSecao, novaLinha);
    } else {
        if (!linhas.isEmpty() && !linhas.last().trimmed().isEmpty())
            linhas.append(cr);
        linhas.append(u'[' + secao + u']' + cr);
        linhas.append(novaLinha);
    }
    gravarLinhas();
}

void ArquivoIni::gravarBooleano(const QString& secao, const QString& chave, bool valor)
{
    gravarTexto(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}
