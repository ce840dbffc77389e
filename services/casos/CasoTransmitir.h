#pragma once

#include "ArquivosEntrega.h"
#include "Notificacao.h"

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class IFachadaVAXO;
class TransmissorTXT;

// Transmitting delivery files through the transmitter program Kurierpost:
// list the files of a place, check the one chosen (and whether it was
// already transmitted), hand over one or several, and, after a single
// successful hand-over with 10,00 or more to pay and the payment gateway
// available, offer the payment page. Nothing is shown: what comes back is
// data, the transmitter's messages included.
class CasoTransmitir {
public:
    static inline const QString kTitulo = QStringLiteral("Transmissão via Internet");
    static inline const QString kInstrucao = QStringLiteral(
        "Selecione a unidade de onde será feita a Transmissão. Se disco flexível, coloque o disquete com a "
        "declaração na respectiva unidade.  Se disco rígido e, havendo  mais de uma declaração, selecione-a. "
        "Clique no botão Transmitir.");
    // The main window's question before it closes the open declaration.
    static inline const QString kMotivoFechar = QStringLiteral("transmitir declaração via Internet");

    // The notice shown instead of the dialog when the transmitter program is
    // not on this computer: its caption, its text and the maker's site,
    // shown as a link.
    struct AvisoNaoInstalado {
        QString titulo;
        QString texto;
        QString site;
    };

    // A file chosen in the list: its identity, once the file was checked
    // whole, and what its receipt says: the warning "Esta declaração já foi
    // transmitida." for a valid receipt, or the receipt's failure as an error
    // (the file may still be handed over); none without a receipt.
    struct Selecao {
        IdDeclaracaoPtr id;
        std::optional<Notificacao> recibo;
    };

    // The payment offer's dialog (caption "VAXO2003") in one of its two
    // forms: the gateway's payment page ("&Continuar"), for an original
    // declaration whose receipt enables the gateway; otherwise the maker's
    // site ("Página da WJB").
    struct OfertaPagamento {
        bool pagamento = false;
        QString titulo;
        QString texto;
        QString botao;
        // The delivery file handed over, and its declaration.
        QString arquivo;
        IdDeclaracaoPtr id;
    };

    // The outcome of one file of a hand-over.
    struct Envio {
        enum class Situacao {
            // Handed over, and the transmitter answered success.
            kEntregue,
            // Handed over, and the transmitter refused it.
            kRecusada,
            // Not handed over: the file failed its check.
            kInvalida,
            // Not handed over: the transmitter is missing or too old; the
            // files after it were not handed over either.
            kInterrompida,
        };
        int indice = -1;
        QString arquivo;
        Situacao situacao = Situacao::kInvalida;
        // The transmitter's message as information on success, the failure
        // as an error otherwise.
        Notificacao mensagem;
        std::optional<OfertaPagamento> oferta;
    };

    // The page written for the browser ("url.htm" in the program's folder)
    // and the address it sends to; `erroNavegador` is what to show when the
    // browser cannot be started on it.
    struct PaginaPagamento {
        QString arquivo;
        QString endereco;
        QString erroNavegador;
    };

    explicit CasoTransmitir(IFachadaVAXO& fachada);
    ~CasoTransmitir();

    // The transmitter's settings file is in the system folder.
    static bool instalado();
    static AvisoNaoInstalado avisoNaoInstalado();

    // The files "*.DEC" of the folder, with their identities; "Erro de acesso
    // ao drive.", "Unidade não contém declaração." and a file without a
    // header raise their messages.
    QList<ArquivosEntrega::Arquivo> listar(const QString& pasta);
    // One delivery file named by the user, whatever its name, as the only
    // entry (index 0).
    ArquivosEntrega::Arquivo listarArquivo(const QString& arquivo);

    // Checks the file of the entry whole (its failure raises, and the file is
    // not to be handed over) and reads its receipt.
    Selecao selecionar(int indice);
    // The entries chosen, each checked and handed over in turn.
    QList<Envio> transmitir(const QList<int>& indices);

    // The offer's button: the gateway's page (after checking the file and
    // its receipt again) or the maker's site, written into "url.htm".
    PaginaPagamento aceitarOferta(const OfertaPagamento& oferta);

private:
    IFachadaVAXO& fachada_;
    std::unique_ptr<TransmissorTXT> transmissor_;
};
