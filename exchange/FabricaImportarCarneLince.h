#pragma once

#include "RepositorioImportacaoCarneLinceTXT.h"
#include "ResumoImportacao.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <memory>

class IFachadaVAXO;

// The import of the monthly-payment program's export into the monthly sheet
// of a full-model declaration.
class FabricaImportarCarneLince {
public:
    // The name the program gives the file of a CPF: its first eight digits,
    // extension "le2".
    static QString nomeArquivo(const QString& cpf);

    // The importer over the file, which it reads and checks at once.
    static std::unique_ptr<RepositorioImportacaoCarneLinceTXT> criarImportador(const QString& arquivo);

    // The whole import: the declaration of that identity (which exists) is
    // loaded through the facade, its sheet replaced and saved, and the
    // declaration released. A simplified declaration, a file of another CPF's
    // name, a damaged file or one without data are refused and nothing
    // changes.
    static ResumoImportacao importar(IFachadaVAXO& fachada, const IdDeclaracao& id, const QString& arquivo);
};
