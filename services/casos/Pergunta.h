#pragma once

#include "core/IServicoMensagens.h"

#include <QHashFunctions>
#include <QString>

// The questions a use case may put in the middle of its work.
enum class ChavePergunta {
    // Conversion between the models.
    kContinuarRetificadora,
    kCompensarPrejuizoRural,
    kConfirmarConversao,
    // Writing the delivery file.
    kGravarNovamente,
    kConverterParaSimplificada,
    // Backup copy, restore and imports.
    kSubstituirCopia,
    kSubstituirDeclaracao,
    kSubstituirDemonstrativo,
};

inline size_t qHash(ChavePergunta chave, size_t semente = 0) noexcept
{
    return ::qHash(static_cast<int>(chave), semente);
}

// One question as a front end puts it to the user: its text exactly as the
// dialog shows it (already formatted), the caption (empty for the dialog
// type's default), the buttons and the kind of dialog. The use case takes
// the answer given for its key; with none it takes `padrao`, the answer that
// changes nothing.
struct Pergunta {
    ChavePergunta chave;
    QString mensagem;
    QString titulo;
    Botoes botoes;
    TipoDialogo tipo = TipoDialogo::Confirmacao;
    bool padrao = false;
};
