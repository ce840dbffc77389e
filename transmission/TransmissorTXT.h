#pragma once

#include "KurierAdaptor.h"

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class IFachadaVAXO;
class RepositorioDeclaracaoCentralTXT;

// The delivery files of one folder and their hand-over to the transmitter:
// what the transmission dialog, the command line and the receipt printing
// list, check and hand over. Nothing here shows a message: what is to be
// shown comes back as data, and what stops an operation is raised.
class TransmissorTXT {
public:
    // The delivery files the program writes, under the names it gives them.
    static const QStringList kFiltrosDeclaracoes;
    // Any delivery file, whatever its name (the transmission dialog's list).
    static const QStringList kFiltrosTodasDeclaracoes;

    static const QString kAvisoTransmitida;
    static const QString kErroUnidade;
    static const QString kErroSemDeclaracao;
    static const QString kErroIndice;

    struct Entrada {
        // Formatted CPF, three blanks, "R" or "O", three blanks, the name.
        QString texto;
        // The file's absolute name.
        QString arquivo;
        IdDeclaracaoPtr id;
    };

    // A declaration chosen in the list: its identity, after its file was
    // checked whole, and what its receipt says.
    enum class Recibo {
        Ausente,
        // The warning kAvisoTransmitida is to be shown.
        Valido,
        // The receipt's failure is to be shown as an error; the file itself
        // passed, and may be handed over again.
        Invalido,
    };
    struct Selecao {
        IdDeclaracaoPtr id;
        Recibo recibo = Recibo::Ausente;
        // kAvisoTransmitida, or the receipt's failure; empty without one.
        QString mensagem;
    };

    // The outcome of one file in a hand-over of several.
    enum class Situacao {
        // Handed over, and the transmitter answered success: its message is
        // shown as information.
        Entregue,
        // Handed over, and the transmitter refused it: its message is shown
        // as an error.
        Recusada,
        // Not handed over: the file failed its check (the message says why).
        Invalida,
        // The transmitter is missing or too old: this file and those after
        // it were not handed over.
        Interrompida,
    };
    struct ResultadoEnvio {
        int indice = -1;
        QString arquivo;
        Situacao situacao = Situacao::Invalida;
        QString mensagem;
        // The payment page is to be offered (GatewayAdaptor::oferecerPagamento):
        // one file handed over alone, 10,00 or more to pay, gateway available.
        bool oferecerPagamento = false;
    };

    explicit TransmissorTXT(IFachadaVAXO& fachada);
    ~TransmissorTXT();

    // The delivery files of the folder, with the identities read from their
    // headers. A folder that cannot be read, one without delivery files, and
    // a file without a header stop the listing with their messages.
    const std::vector<Entrada>& listarDeclaracoes(const QString& pasta,
        const QStringList& filtros = kFiltrosDeclaracoes);
    const std::vector<Entrada>& getEntradas() const { return entradas_; }

    // The file checked whole (a failure raises its message), and its receipt
    // when there is one.
    Selecao selecionar(int indice);
    // The warning of a valid receipt, empty without a receipt; the file and
    // the receipt are checked, and a receipt that fails raises its message.
    QString verificarTransmitida(int indice);
    // One file checked and handed over, with no payment offer.
    KurierAdaptor::Resultado transmitir(int indice);
    // The files chosen, each checked and handed over in turn: one that fails
    // its check is skipped, and the others still go.
    std::vector<ResultadoEnvio> transmitirSelecionadas(const QList<int>& indices);

    // The checks a delivery file passes before it is handed over: every
    // line's control, the header (CPF, control with the file's name,
    // system) and the file hash against the lines.
    static void validarEntrega(RepositorioDeclaracaoCentralTXT& repositorio);
    // The receipt the transmitter leaves beside a delivery file: the same
    // name with the extension ".REC".
    static QString arquivoRecibo(const QString& arquivoEntrega);
    // Checks the receipt beside the file, when there is one, against the
    // declaration (its records, CPF and signature); false without one.
    static bool validarRecibo(IFachadaVAXO& fachada, RepositorioDeclaracaoCentralTXT& entrega,
        const IdDeclaracao& id);

private:
    const Entrada& entrada(int indice) const;

    IFachadaVAXO& fachada_;
    std::vector<Entrada> entradas_;
};
