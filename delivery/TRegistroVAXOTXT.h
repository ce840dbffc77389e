#pragma once

#include "TRegistroTXT.h"

#include <QString>

// A record of the declaration files: the delivery file and its backup copy
// (family 1), last year's delivery file (5), the receipt file (6), the
// payment-gateway line (9) and the receipt control file (10). Adds the
// record's control number to the engine.
class TRegistroVAXOTXT : public TRegistroTXT {
public:
    TRegistroVAXOTXT(int familia, const QString& tipo);
    TRegistroVAXOTXT(int familia, const QString& tipo, bool opcional);

    int getFamilia() const { return familia_; }

    // NR_CONTROLE := the control of the normalised line without its last ten
    // characters. Gives the line it makes, control included.
    QString calcularControle();
    // The control of the prefix followed by the normalised line without its
    // last ten characters; the record is not changed.
    QString calcularControleComPrefixo(const QString& prefixo) const;
    // Recomputes the control and fails when the stored one differs.
    void verificarControle();
    // Checks the signature of a receipt record "RC" against the hash of the
    // declaration it claims to be the receipt of.
    void verificarRecibo(const QString& hashDeclaracao) const;

protected:
    void definirLeiaute(int familia, const QString& tipo) override;

private:
    int familia_;
};
