/*
 * Lists delivery files through a TransmissorTXT owned by this object, and draws a delivered
 * declaration's receipt from its file. imprimir first confirms that the path is a regular file,
 * then reads the header identity, which only supplies the document's name.
 */
#include "CasoImprimirRecibo.h"

#include "DestinoImpressao.h"
#include "ExcecoesCasos.h"

#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "printing/RelatorioRecibo.h"
#include "transmission/TransmissorTXT.h"

#include <QFileInfo>

CasoImprimirRecibo::CasoImprimirRecibo(IFachadaVAXO& fachada)
    : fachada_(fachada)
    , transmissor_(std::make_unique<TransmissorTXT>(fachada))
{
}

CasoImprimirRecibo::~CasoImprimirRecibo() = default;

QList<ArquivosEntrega::Arquivo> CasoImprimirRecibo::listar(const QString& pasta)
{
    QList<ArquivosEntrega::Arquivo> arquivos;
    for (const TransmissorTXT::Entrada& e : transmissor_->listarDeclaracoes(pasta))
        arquivos.append({e.texto, e.arquivo, e.id});
    return arquivos;
}

QString CasoImprimirRecibo::imprimir(const QString& arquivo, DestinoImpressao& destino)
{
    // A missing path, or one that is a folder, throws before any reader is built.
    if (!QFileInfo(arquivo).isFile())
        throw EArquivoNaoEncontrado(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
    const IdDeclaracaoPtr id =
        RepositorioDeclaracaoCentralTXT(fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo).lerIdentificacao();
    RelatorioRecibo(fachada_, destino.saida()).imprimir(arquivo);
    return RelatorioRecibo::nomeDocumento(*id);
}
