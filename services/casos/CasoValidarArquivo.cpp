/*
 * Validates a delivery file or backup copy without changing it, and throws at the first failure.
 * Checks run in a fixed order: the file exists, then its header identity, line controls, record
 * parsing, the file hash, and finally any ".REC" receipt beside it. The hash and receipt checks
 * are skipped for a ".DBK" copy.
 */
#include "CasoValidarArquivo.h"

#include "ExcecoesCasos.h"

#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"

#include <QDir>
#include <QFileInfo>

CasoValidarArquivo::CasoValidarArquivo(IFachadaVAXO& fachada) : fachada_(fachada) {}

CasoValidarArquivo::Resultado CasoValidarArquivo::validar(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.isFile())
        throw EArquivoNaoEncontrado(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));

    Resultado resultado;
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
    resultado.id = repositorio.lerIdentificacao();
    // Any letter case counts: "x.dbk" and "x.DBK" are both treated as copies.
    resultado.copia = info.suffix().compare(QStringLiteral("DBK"), Qt::CaseInsensitive) == 0;
    // Line controls and header checks, then every record parsed as a restore
    // parses it; on a backup copy, whose lines keep their accents, the
    // controls cover the normalised text all the same.
    repositorio.validarArquivo();
    repositorio.verificarRegistros();
    // The stored hash must equal the one computed from the lines. The error message shows the
    // stored value.
    if (!resultado.copia && repositorio.getHash() != repositorio.calcularHash())
        throw Excecao(QStringLiteral("Arquivo danificado: o número de controle do arquivo (%1) não confere "
                                     "com o conteúdo das linhas.")
                          .arg(repositorio.getHash()));

    // The receipt has the same base name in the same folder, so "A.DEC" pairs with "A.REC". A file
    // without a receipt still passes, with recibo left empty.
    const QString caminhoRecibo = info.dir().filePath(info.completeBaseName() + QStringLiteral(".REC"));
    if (!resultado.copia && QFileInfo(caminhoRecibo).isFile()) {
        RepositorioDeclaracaoCentralTXT recibo(fachada_, LeiautesTXT::kFamiliaRecibo, caminhoRecibo);
        recibo.validarRecibo(*resultado.id);
        // The receipt must match the declaration's identity and the delivery file's stored hash.
        recibo.getRegistroRC()->verificarRecibo(repositorio.getHash());
        resultado.recibo = caminhoRecibo;
    }
    return resultado;
}
