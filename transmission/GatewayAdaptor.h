#pragma once

#include "model/IdDeclaracao.h"

#include <QString>
#include <QStringList>
#include <memory>

class IFachadaVAXO;
class TRegistroVAXOTXT;

// The payment gateway: after a transmission with tax to pay, the program
// offers the gateway's payment page, reached through a redirect page
// "url.htm" written in the program's folder. The parameters handed to the
// gateway are laid out in docs/gateway.md, which the gateway side shares.
// Opening the page in the browser is the front end's job.
class GatewayAdaptor {
public:
    enum class FormaOferta {
        // The gateway's payment page ("&Continuar" runs abrirPagamento).
        Pagamento,
        // The maker's web site ("Página da WJB" opens getSiteFabricante).
        Informacao,
    };
    // What the offer's dialog shows.
    struct OfertaPagamento {
        FormaOferta forma = FormaOferta::Informacao;
        QString titulo;
        QString texto;
        QString botao;
    };

    // What the payment address is made of: the delivery file's CPF, hash and
    // "DR" values, and the program's eight-digit gateway value.
    struct DadosGateway {
        QString cpf;
        double impostoAPagar = 0.0;
        int quotas = 0;
        QString hash;
        QString uf;
        QString valorGateway;
    };

    // The payment page: its address and the redirect page written for it.
    struct PaginaPagamento {
        QString endereco;
        QString arquivo;
    };

    static const QString kTitulo;
    static const QString kTextoPagamento;
    static const QString kBotaoPagamento;
    static const QString kTextoInformacao;
    static const QString kBotaoInformacao;
    // The failures of opening a page in the browser, for the front end.
    static const QString kErroConexao;
    static const QString kErroConexaoPagamento;
    static const QString kErroNavegador;
    static const QString kErroArquivoPagina;
    static constexpr const char* kArquivoPagina = "url.htm";

    // The `GATEWAY` field of the receipt's "RC" record; 0 without a receipt.
    static int lerIndicadorGateway(const QString& arquivoRecibo);

    // 10,00 or more to pay and the gateway available.
    static bool deveOferecerPagamento(double impostoAPagar, bool gatewayDisponivel);
    // The payment form only for an original declaration whose receipt
    // enables the gateway.
    static FormaOferta formaOferta(int indicadorGateway, bool retificadora);
    // The offer after a delivery file (its full name) was handed over.
    static OfertaPagamento oferecerPagamento(const QString& arquivo, const IdDeclaracao& id);

    // The family-9 line and its control value.
    static std::unique_ptr<TRegistroVAXOTXT> registroGateway(const DadosGateway& dados);
    static QString controleGateway(const DadosGateway& dados);
    // The seven groups of the payment address's parameter.
    static QString parametros(const DadosGateway& dados);

    // The payment address of a transmitted delivery file: the file and its
    // receipt are checked first.
    static QString enderecoPagamento(IFachadaVAXO& fachada, const QString& arquivo, const IdDeclaracao& id);
    // The same address, with its redirect page written.
    static PaginaPagamento abrirPagamento(IFachadaVAXO& fachada, const QString& arquivo, const IdDeclaracao& id);

    // The lines of the redirect page to an address.
    static QStringList paginaRedirecionamento(const QString& endereco);
    // Writes "url.htm" in the program's folder, sending the browser to the
    // address; gives the page's full name.
    static QString abrirEndereco(const QString& endereco);
};
