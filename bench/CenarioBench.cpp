/*
 * Builds, once per size, a folder holding a data register with a full and a simplified
 * declaration, plus the delivery and backup files made from each, and marks it finished with a
 * file named pronto. It then gives each benchmark a temporary copy of the register alone, with a
 * facade of its own. The constructor calls preparar before it copies anything, so the prepared
 * folder always exists first. Paths to the declaration documents point into the copy. The delivery
 * and backup paths point into the prepared folder, which nothing here writes once it is marked.
 */
#include "CenarioBench.h"

#include "GeradorDeclaracaoGrande.h"

#include "core/Excecao.h"
#include "core/GravacaoSegura.h"
#include "delivery/GeradorTXT.h"
#include "model/Pendencia.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString kPronto = QStringLiteral("pronto");

// Copies every file and subfolder under de into para, keeping their relative paths. Any file that
// fails to copy stops the whole copy with EEntradaSaida.
void copiarPasta(const QString& de, const QString& para)
{
    QDir().mkpath(para);
    const QDir raiz(QDir(de).absolutePath());
    QDirIterator it(raiz.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        const QString destino = para + u'/' + raiz.relativeFilePath(origem);
        if (it.fileInfo().isDir())
            QDir().mkpath(destino);
        else if (!QFile::copy(origem, destino))
            throw EEntradaSaida(QStringLiteral("Erro copiando %1 para %2.").arg(origem, destino));
    }
}

} // namespace

QString CenarioBench::pastaDoTamanho(const QString& pasta, int itens)
{
    // Gives for example itens-1000 under pasta, so each size has a folder of its own.
    return QDir(pasta).filePath(QStringLiteral("itens-%1").arg(itens));
}

QString CenarioBench::nomeArquivo(bool completa, const QString& extensao)
{
    // For example, cpf(false) with DBK gives 12345678909-VAXO-2003-2002-ORIGI.DBK.
    return cpf(completa) + QStringLiteral("-VAXO-2003-2002-ORIGI.") + extensao;
}

void CenarioBench::preparar(const QString& pasta, int itens, const QString& dirTabelas)
{
    const QString destino = pastaDoTamanho(pasta, itens);
    // When the marker is there, every step below is skipped and the folder is reused as it is.
    if (QFileInfo::exists(QDir(destino).filePath(kPronto)))
        return;
    // Whatever a stopped run left is cleared, so generation always starts from an empty folder.
    QDir(destino).removeRecursively();
    QDir().mkpath(destino + QStringLiteral("/entrega"));
    QDir().mkpath(destino + QStringLiteral("/copia"));
    {
        // The facade lives only in this block, so it is released before the marker is written.
        const auto fachada = FabricaVAXO::criarFachada(destino + QStringLiteral("/Dados"), dirTabelas);
        for (const bool completa : {true, false}) {
            const IdDeclaracaoPtr id = GeradorDeclaracaoGrande::gerar(*fachada, cpf(completa), completa, itens);
            // The declarations stand for a user's: whatever the checks still
            // find is told, so a change of the generator that spoils them shows.
            int erros = 0;
            int avisos = 0;
            for (const Pendencia& p : fachada->verificarPendencias(*id)) {
                // Anything that is not an error counts as a warning. Only the first three errors
                // of each declaration are printed in full, and the rest are only counted.
                avisos += p.isErro() ? 0 : 1;
                if (p.isErro() && ++erros <= 3)
                    std::fprintf(stderr, "%d itens, %s: %s - %s\n", itens, qPrintable(cpf(completa)),
                                 qPrintable(p.getFicha()), qPrintable(p.getMensagem()));
            }
            if (erros > 0 || avisos > 0)
                std::fprintf(stderr, "%d itens, %s: %d erros, %d avisos\n", itens, qPrintable(cpf(completa)), erros,
                             avisos);
            GeradorTXT(*fachada).gerarDeclaracao(*id, destino + QStringLiteral("/entrega"));
            GeradorTXT(*fachada, [](const QString&) { return true; }).gerarCopia(*id, destino + QStringLiteral("/copia"));
        }
    }
    // Written last: a run stopped halfway leaves no marker and is prepared again.
    GravacaoSegura::gravar(QDir(destino).filePath(kPronto), QByteArray::number(itens));
}

// Members are built in declaration order: first the origem_ path, then the temporary folder made
// from the trabalho-XXXXXX template under pasta.
CenarioBench::CenarioBench(const QString& pasta, int itens, const QString& dirTabelas)
    : origem_(pastaDoTamanho(pasta, itens))
    , copia_(QDir(pasta).filePath(QStringLiteral("trabalho-XXXXXX")))
{
    preparar(pasta, itens, dirTabelas);
    if (!copia_.isValid())
        throw EEntradaSaida(QStringLiteral("Pasta temporária indisponível."));
    // Only the register is copied. The delivery and backup files are read from origem_ and are
    // never copied.
    copiarPasta(origem_ + QStringLiteral("/Dados"), dirDados());
    QDir().mkpath(dirSaida());
    fachada_ = FabricaVAXO::criarFachada(dirDados(), dirTabelas);
}

// Members are destroyed in reverse declaration order, so fachada_ goes before copia_ removes its
// folder.
CenarioBench::~CenarioBench() = default;

IdDeclaracaoPtr CenarioBench::identidade(bool completa) const
{
    return fachada_->obterIdDeclaracao(cpf(completa));
}

QString CenarioBench::dirDados() const
{
    return copia_.filePath(QStringLiteral("Dados"));
}

QString CenarioBench::caminhoDEC(bool completa) const
{
    // Both %1 take the same CPF, giving for example Dados/11144477735/DEC11144477735.xml for the
    // full declaration.
    return dirDados() + QStringLiteral("/%1/DEC%1.xml").arg(cpf(completa));
}

QString CenarioBench::caminhoGC(bool completa) const
{
    return dirDados() + QStringLiteral("/%1/GC%1.xml").arg(cpf(completa));
}

QString CenarioBench::caminhoVC(bool completa) const
{
    return dirDados() + QStringLiteral("/%1/VC%1.xml").arg(cpf(completa));
}

QString CenarioBench::caminhoEntrega(bool completa) const
{
    return origem_ + QStringLiteral("/entrega/") + nomeArquivo(completa, QStringLiteral("DEC"));
}

QString CenarioBench::caminhoCopia(bool completa) const
{
    return origem_ + QStringLiteral("/copia/") + nomeArquivo(completa, QStringLiteral("DBK"));
}

QString CenarioBench::dirSaida() const
{
    return copia_.filePath(QStringLiteral("saida"));
}
