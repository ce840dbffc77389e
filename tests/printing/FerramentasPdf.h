#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

// The PDF files the reports write, read back with the real tools a person
// would use: pdftotext, pdfinfo, pdftoppm and zbarimg (poppler-utils and
// zbar-tools).
namespace FerramentasPdf {

// Standard output of a tool; fails the test when it does not run.
inline QString executar(const QString& programa, const QStringList& argumentos, int* codigo = nullptr)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(120000)) {
        QTest::qFail(qPrintable(programa + QStringLiteral(" não executou")), __FILE__, __LINE__);
        return QString();
    }
    if (codigo)
        *codigo = processo.exitCode();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The text of the PDF in reading order, lines as pdftotext finds them.
// With VAXO_GUARDAR_PDF set to a folder, the PDF read is also copied there.
inline QString texto(const QString& pdf)
{
    if (const QString pasta = qEnvironmentVariable("VAXO_GUARDAR_PDF"); !pasta.isEmpty()) {
        const QString copia = QDir(pasta).filePath(QFileInfo(pdf).fileName());
        QFile::remove(copia);
        QFile::copy(pdf, copia);
    }
    return executar(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
        QStringLiteral("-")});
}

// The same with the page's layout kept: a row's caption and value on one
// line.
inline QString textoLayout(const QString& pdf)
{
    texto(pdf);
    return executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
        QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// The text of each page, in order.
inline QStringList paginas(const QString& pdf)
{
    QStringList paginas = texto(pdf).split(QChar(u'\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

// A field of pdfinfo ("Title", "Pages").
inline QString info(const QString& pdf, const QString& campo)
{
    const QString saida = executar(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
    const QRegularExpression re(QStringLiteral("^") + campo + QStringLiteral(":\\s*(.*)$"),
        QRegularExpression::MultilineOption);
    return re.match(saida).captured(1).trimmed();
}

// Renders the pages as PNG files beside `prefixo`; returns their paths.
inline QStringList png(const QString& pdf, const QString& prefixo, int dpi)
{
    executar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
        prefixo});
    const QFileInfo info(prefixo);
    QStringList arquivos;
    for (const QFileInfo& f : QDir(info.absolutePath()).entryInfoList({info.fileName() + QStringLiteral("*.png")},
             QDir::Files, QDir::Name))
        arquivos << f.absoluteFilePath();
    return arquivos;
}

// The bar codes zbarimg reads in an image: "I2/5:8560..." per code.
inline QStringList codigosBarras(const QString& imagem)
{
    const QString saida = executar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), imagem});
    return saida.split(QChar(u'\n'), Qt::SkipEmptyParts);
}

// Keeps the pages of a PDF as PNG files in the build folder, for a person
// to look at; never in the sources.
inline void guardarParaVer(const QString& pdf, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("VAXO_PAGINAS_PNG", QStringLiteral(VAXO_PASTA_PNG));
    QDir().mkpath(pasta);
    for (const QFileInfo& antigo : QDir(pasta).entryInfoList({nome + QStringLiteral("-*.png")}, QDir::Files))
        QFile::remove(antigo.absoluteFilePath());
    png(pdf, QDir(pasta).filePath(nome), 70);
}

} // namespace FerramentasPdf
