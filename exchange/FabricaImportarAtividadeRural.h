#pragma once

#include "RepositorioImportacaoAtividadeRuralTXT.h"
#include "ResumoImportacao.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <memory>

class IFachadaVAXO;

// The import of the rural bookkeeping program's export into the Brazil side
// of the rural activity.
class FabricaImportarAtividadeRural {
public:
    // The name the program gives the file of a CPF: its first eight digits,
    // extension "ae2".
    static QString nomeArquivo(const QString& cpf);

    // The importer over the file, which it reads and checks at once.
    static std::unique_ptr<RepositorioImportacaoAtividadeRuralTXT> criarImportador(const QString& arquivo);

    // The whole import: the declaration of that identity (which exists) is
    // loaded through the facade, the Brazil months and the two typed values
    // of the Brazil result replaced and saved, and the declaration released.
    // A file of another CPF's name, a damaged file or one without data are
    // refused and nothing changes.
    static ResumoImportacao importar(IFachadaVAXO& fachada, const IdDeclaracao& id, const QString& arquivo);
};
