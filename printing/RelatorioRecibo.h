#pragma once

#include <QString>
#include <QStringList>

class IFachadaVAXO;
class IdDeclaracao;
class SaidaImpressao;
class TRegistroVAXOTXT;

// The receipt of a delivered declaration, read back from its delivery file:
// the declarant, the main values, the refund or instalment block, the
// receipt number, and the reception stamp from the receipt file the
// transmitter left beside it (".REC") or from the receiving agent's
// "CONTROL.BIN".
class RelatorioRecibo {
public:
    static inline const QString kAtencao =
        QStringLiteral("ATENÇÃO: Para retificar a declaração, será exigido este número do recibo:  ");

    RelatorioRecibo(IFachadaVAXO& fachada, SaidaImpressao& saida) : fachada_(fachada), saida_(saida) {}

    // Reads and checks the delivery file and its receipt file, then prints;
    // a file the reader rejects, or a receipt file that belongs to another
    // declaration, raises the reader's message and prints nothing.
    void imprimir(const QString& arquivoDeclaracao);

    // "123.456.789-09-Recibo-VAXO2003".
    static QString nomeDocumento(const IdDeclaracao& id);
    // The ten digits of the hash and their two check digits, the first ten
    // in pairs: "12.34.56.78.90-12".
    static QString numeroReciboFormatado(const QString& hash);
    // The four lines of the stamp; none when no receipt file is beside the
    // delivery file. `hash` is the delivery file's header hash, which the
    // receipt's signature covers.
    static QStringList carimbo(IFachadaVAXO& fachada, const QString& arquivoDeclaracao, const IdDeclaracao& id,
        const QString& hash);
    // The ".REC" beside the delivery file: same name, or the name's first
    // eight characters; empty when there is none.
    static QString arquivoRecibo(const QString& arquivoDeclaracao);

private:
    IFachadaVAXO& fachada_;
    SaidaImpressao& saida_;
};
