/*
 * Wraps TransmissorTXT for the transmission dialog and turns its entries, checks and hand-over
 * results into notices and offers. The transmitter keeps the listed entries, so selecionar and
 * transmitir use indexes from the last listar or listarArquivo. A payment offer built in
 * transmitir carries the file and identity that aceitarOferta later needs.
 */
#include "CasoTransmitir.h"

#include "ExcecoesCasos.h"

#include "core/TIni.h"
#include "transmission/GatewayAdaptor.h"
#include "transmission/KurierAdaptor.h"
#include "transmission/TransmissorTXT.h"

#include <QFileInfo>

namespace {

// The transmitter's and the checks' messages are shown as they come.
Notificacao mensagem(const QString& texto, TipoDialogo tipo)
{
    return {texto, QString(), tipo};
}

// The program's own failures may break their lines with "%l", as the
// message boxes format them; the transmitter's messages are left alone.
Notificacao falha(const QString& texto)
{
    // Every "%l" becomes a carriage return, so "a%lb" shows as two lines.
    return {QString(texto).replace(QStringLiteral("%l"), QStringLiteral("\r")), QString(), TipoDialogo::Erro};
}

CasoTransmitir::Envio::Situacao situacao(TransmissorTXT::Situacao s)
{
    using Situacao = CasoTransmitir::Envio::Situacao;
    switch (s) {
    case TransmissorTXT::Situacao::Entregue:
        return Situacao::kEntregue;
    case TransmissorTXT::Situacao::Recusada:
        return Situacao::kRecusada;
    case TransmissorTXT::Situacao::Interrompida:
        return Situacao::kInterrompida;
    // Invalida and any value outside the cases above both map to kInvalida.
    case TransmissorTXT::Situacao::Invalida:
        break;
    }
    return Situacao::kInvalida;
}

} // namespace

CasoTransmitir::CasoTransmitir(IFachadaVAXO& fachada)
    : fachada_(fachada)
    , transmissor_(std::make_unique<TransmissorTXT>(fachada))
{
}

CasoTransmitir::~CasoTransmitir() = default;

bool CasoTransmitir::instalado()
{
    return KurierAdaptor::estaInstalado();
}

CasoTransmitir::AvisoNaoInstalado CasoTransmitir::avisoNaoInstalado()
{
    return {QStringLiteral("Transmissão via internet"),
            QStringLiteral("A transmissão da declaração via Internet é feita pelo programa Kurierpost, que não está "
                           "instalado neste computador. Faça o download do Kurierpost no endereço abaixo e "
                           "instale-o. Na entrega, o recibo será gravado no disquete ou no disco rígido."),
            TIni::obter()->getSiteFabricante()};
}

QList<ArquivosEntrega::Arquivo> CasoTransmitir::listar(const QString& pasta)
{
    QList<ArquivosEntrega::Arquivo> arquivos;
    // Uses the filter for all declaration files; the receipt listing in CasoImprimirRecibo calls
    // listarDeclaracoes without it.
    for (const TransmissorTXT::Entrada& e : transmissor_->listarDeclaracoes(pasta, TransmissorTXT::kFiltrosTodasDeclaracoes))
        arquivos.append({e.texto, e.arquivo, e.id});
    return arquivos;
}

ArquivosEntrega::Arquivo CasoTransmitir::listarArquivo(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        throw EArquivoNaoEncontrado(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
    // The file's presence is checked first, so a missing path raises a plain "not found" message
    // before the transmitter reads it.
    const TransmissorTXT::Entrada& e = transmissor_->listarArquivo(arquivo).front();
    return {e.texto, e.arquivo, e.id};
}

CasoTransmitir::Selecao CasoTransmitir::selecionar(int indice)
{
    const TransmissorTXT::Selecao s = transmissor_->selecionar(indice);
    Selecao selecao;
    selecao.id = s.id;
    // A valid receipt gives a warning and an invalid one gives an error. Any other receipt state
    // leaves recibo empty.
    if (s.recibo == TransmissorTXT::Recibo::Valido)
        selecao.recibo = mensagem(s.mensagem, TipoDialogo::Aviso);
    else if (s.recibo == TransmissorTXT::Recibo::Invalido)
        selecao.recibo = falha(s.mensagem);
    return selecao;
}

QList<CasoTransmitir::Envio> CasoTransmitir::transmitir(const QList<int>& indices)
{
    QList<Envio> envios;
    for (const TransmissorTXT::ResultadoEnvio& r : transmissor_->transmitirSelecionadas(indices)) {
        Envio envio;
        envio.indice = r.indice;
        envio.arquivo = r.arquivo;
        envio.situacao = situacao(r.situacao);
        // Success is information and a refusal is an error, both shown as the transmitter worded
        // them. Check failures and interruptions go through falha so that "%l" breaks the line.
        switch (envio.situacao) {
        case Envio::Situacao::kEntregue:
            envio.mensagem = mensagem(r.mensagem, TipoDialogo::Informacao);
            break;
        case Envio::Situacao::kRecusada:
            envio.mensagem = mensagem(r.mensagem, TipoDialogo::Erro);
            break;
        case Envio::Situacao::kInvalida:
        case Envio::Situacao::kInterrompida:
            envio.mensagem = falha(r.mensagem);
            break;
        }
        if (r.oferecerPagamento) {
            // The identity is taken from the transmitter's stored entry at the result's index, so
            // the entries must still be the ones listed.
            const IdDeclaracaoPtr id = transmissor_->getEntradas().at(static_cast<std::size_t>(r.indice)).id;
            const GatewayAdaptor::OfertaPagamento o = GatewayAdaptor::oferecerPagamento(r.arquivo, *id);
            envio.oferta = OfertaPagamento{o.forma == GatewayAdaptor::FormaOferta::Pagamento, o.titulo, o.texto,
                                           o.botao, r.arquivo, id};
        }
        envios << envio;
    }
    return envios;
}

CasoTransmitir::PaginaPagamento CasoTransmitir::aceitarOferta(const OfertaPagamento& oferta)
{
    PaginaPagamento pagina;
    // The gateway path opens a page built from the delivery file and its identity; otherwise the
    // maker's site is written out. Each path has its own browser error text.
    if (oferta.pagamento) {
        const GatewayAdaptor::PaginaPagamento p = GatewayAdaptor::abrirPagamento(fachada_, oferta.arquivo, *oferta.id);
        pagina.arquivo = p.arquivo;
        pagina.endereco = p.endereco;
        pagina.erroNavegador = GatewayAdaptor::kErroConexaoPagamento;
    } else {
        pagina.endereco = TIni::obter()->getSiteFabricante();
        pagina.arquivo = GatewayAdaptor::abrirEndereco(pagina.endereco);
        pagina.erroNavegador = GatewayAdaptor::kErroConexao;
    }
    return pagina;
}
