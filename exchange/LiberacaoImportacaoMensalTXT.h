#pragma once

#include "services/IFachadaVAXO.h"

#include "core/EInvalido.h"

#include <QFileInfo>

// Releases the declaration a monthly-payment or rural import loaded through the facade, however the
// import ends.
class LiberacaoImportacaoMensalTXT {
public:
    explicit LiberacaoImportacaoMensalTXT(IFachadaVAXO& fachada) : fachada_(fachada) {}
    ~LiberacaoImportacaoMensalTXT() { fachada_.fecharDeclaracao(); }
    LiberacaoImportacaoMensalTXT(const LiberacaoImportacaoMensalTXT&) = delete;
    LiberacaoImportacaoMensalTXT& operator=(const LiberacaoImportacaoMensalTXT&) = delete;

    // The monthly exports are named after the CPF they were made for; the
    // program offers only the files of the declaration's CPF.
    static void verificarNomeArquivo(const QString& arquivo, const QString& esperado, const IdDeclaracao& id)
    {
        const QString nome = QFileInfo(arquivo).fileName();
        if (nome.compare(esperado, Qt::CaseInsensitive) != 0)
            throw EInvalido(QStringLiteral("O arquivo ") + nome + QStringLiteral(" não pertence ao CPF ")
                            + id.getCPFFormatado() + QStringLiteral(".\rOperação cancelada."));
    }

private:
    IFachadaVAXO& fachada_;
};
