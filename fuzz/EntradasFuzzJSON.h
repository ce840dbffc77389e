#pragma once

// The entry points of the JSON documents the command line is handed: a whole
// declaration (`vaxo importar`) and an income statement (`vaxo comprovante`).
// Besides not failing, what the program writes of a document it accepted
// must read back as the same thing: a difference aborts.

#include "EntradasFuzz.h"

#include "services/ComprovanteRendimentosJSON.h"
#include "services/casos/CasoComprovante.h"
#include "services/casos/CasoDeclaracaoJSON.h"

namespace EntradasFuzz {

// A declaration document imported over whatever the data folder holds of its
// CPF, exported, imported again from the export and exported once more.
inline void json(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray documento(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    CasoDeclaracaoJSON caso(fachada(), pastaTabelas());
    IdDeclaracaoPtr id;
    try {
        id = caso.importar(documento, true);
    } catch (const Excecao&) {
        return;
    }
    QByteArray exportado;
    try {
        exportado = caso.exportar(*id);
        fachada().fecharDeclaracao();
        const IdDeclaracaoPtr outra = caso.importar(exportado, true);
        const QByteArray denovo = caso.exportar(*outra);
        fachada().fecharDeclaracao();
        if (denovo != exportado)
            std::abort();
        // Runs that name other declarants must not pile up folders.
        fachada().excluirDeclaracao(*outra);
    } catch (const Excecao&) {
        // The program refused what it wrote itself.
        std::abort();
    }
}

// The declarations of each model the statements are added to.
inline const IdDeclaracao& declaracaoComprovante(bool completa)
{
    static const auto identidade = [](bool completa) {
        IdDeclaracao id;
        const QString cpf = completa ? QStringLiteral("52998224725") : QStringLiteral("22233344405");
        id.setIdDeclaracao(cpf);
        id.setCPF(cpf);
        id.setNome(QStringLiteral("JOANA DA SILVA"));
        id.setCompleta(completa);
        id.setRetificadora(kFlagNao);
        return id;
    };
    static const IdDeclaracao completaId = identidade(true);
    static const IdDeclaracao simplificadaId = identidade(false);
    return completa ? completaId : simplificadaId;
}

// Made anew for every run, so the statements of earlier runs do not pile up.
inline const IdDeclaracao& declaracaoVazia(bool completa)
{
    const IdDeclaracao& id = declaracaoComprovante(completa);
    if (fachada().existeDeclaracao(id))
        fachada().excluirDeclaracao(id);
    fachada().recuperarDeclaracao(id);
    fachada().salvarDeclaracao(id);
    return id;
}

// An income statement read as `vaxo comprovante` reads it, written back
// (it must read as the same statement), then added to an empty declaration
// of each model and the declaration checked.
inline void comprovante(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray documento(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    ComprovanteRendimentos lido;
    try {
        lido = CasoComprovante::ler(documento);
    } catch (const Excecao&) {
        return;
    }
    const QByteArray escrito = ComprovanteRendimentosJSON::escrever(lido);
    try {
        if (ComprovanteRendimentosJSON::escrever(CasoComprovante::ler(escrito)) != escrito)
            std::abort();
    } catch (const Excecao&) {
        std::abort();
    }
    for (const bool completa : {true, false}) {
        try {
            const IdDeclaracao& id = declaracaoVazia(completa);
            CasoComprovante(fachada()).transportar(id, lido);
            fachada().verificarPendencias(id);
        } catch (const Excecao&) {
        }
        fachada().fecharDeclaracao();
    }
}

} // namespace EntradasFuzz
