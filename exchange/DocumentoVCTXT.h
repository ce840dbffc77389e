#pragma once

#include "delivery/DocumentoTXT.h"

#include "model/IdDeclaracao.h"

// The export file of the foreign-currency program: the header "MO" on the
// first line, then the records "70" to "78", each ending with the control
// number of its normalised line, the same control the declaration file uses.
class DocumentoVCTXT : public DocumentoTXT {
public:
    static constexpr int kFamilia = 7;
    static inline const QString kSistema = QStringLiteral("MOKA2002");

    explicit DocumentoVCTXT(const QString& caminho);

    // The header as it is; every other record with its control worked out.
    QStringList gerarLinhas(const ListaRegistrosTXT& registros) const override;
    // One record of the asked type per line: the header "MO" or one of "70"
    // to "78".
    ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const override;

    // The first line is the program's header and names the declaration's CPF.
    void verificarHeader(const IdDeclaracao& id) const;
    // Every line after the header carries the control of its normalised
    // content; the first that does not stops the reading, naming its type.
    void verificarLinhas() const;
    // The records "70" to "78" after the header, in file order; lines of
    // other types are left out.
    ListaRegistrosTXT registrosVariacaoCambial() const;
};
