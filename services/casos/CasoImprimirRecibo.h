#pragma once

#include "ArquivosEntrega.h"

#include <QList>
#include <QString>
#include <memory>

class DestinoImpressao;
class IFachadaVAXO;
class TransmissorTXT;

// Printing the receipt of a delivered declaration, read back from its
// delivery file, with the stamp of the receipt file the transmitter left
// beside it (".REC") or of the receiving agent's "CONTROL.BIN". The receipt
// window lists the delivery files of a place under the names the save gives
// them.
class CasoImprimirRecibo {
public:
    static inline const QString kTitulo = QStringLiteral("Impressão do Recibo");
    static inline const QString kLegendaOriginal = QStringLiteral("O - Original");
    static inline const QString kLegendaRetificadora = QStringLiteral("R - Retificadora");

    explicit CasoImprimirRecibo(IFachadaVAXO& fachada);
    ~CasoImprimirRecibo();

    // The delivery files of the folder. A folder that cannot be read ("Erro
    // de acesso ao drive."), one without delivery files ("Unidade não
    // contém declaração.") and a file without a header raise their messages.
    QList<ArquivosEntrega::Arquivo> listar(const QString& pasta);

    // Draws the receipt of the delivery file; gives the document's name. A
    // file the reader rejects, or a receipt file that belongs to another
    // declaration, raises the reader's message with nothing drawn.
    QString imprimir(const QString& arquivo, DestinoImpressao& destino);

private:
    IFachadaVAXO& fachada_;
    std::unique_ptr<TransmissorTXT> transmissor_;
};
