#pragma once

#include "IImportadorTXT.h"

#include <QString>

class IFachadaVAXO;

// Reads declaration files into the register of a facade without ever
// putting the declaration already there at risk: the file is read and the
// new declaration filled in a scratch data folder of its own, and only a
// declaration filled completely is taken over by the register, replacing
// the one of the same CPF when the caller asked for that.
class ImportadorTXT : public IImportadorTXT {
public:
    // The reference tables serve the scratch folder's facade.
    ImportadorTXT(IFachadaVAXO& fachada, QString dirTabelas);

    IdDeclaracaoPtr recuperarArquivo(const QString& arquivo, const IdDeclaracao& id, bool substituir) override;
    IdDeclaracaoPtr importarArquivoAnterior(const QString& arquivo, const IdDeclaracao& id, bool substituir) override;
    IdDeclaracaoPtr identificarArquivo(const QString& arquivo) override;
    IdDeclaracaoPtr identificarArquivoAnterior(const QString& arquivo) override;

private:
    enum class Leitura { kCopia, kAnterior };
    IdDeclaracaoPtr trazer(const QString& arquivo, const IdDeclaracao& id, bool substituir, Leitura leitura);

    IFachadaVAXO& fachada_;
    QString dirTabelas_;
};
