#pragma once

#include "Pergunta.h"
#include "Respostas.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <optional>

class IFachadaVAXO;

// The backup copy of a declaration into a folder the user chose. A copy of
// it already there is replaced only when the user says so; a front end that
// copies several declarations shows kGravacaoCancelada when the last answer
// kept a copy, kGravacaoConcluida otherwise.
class CasoCopiaSeguranca {
public:
    static inline const QString kGravacaoCancelada = QStringLiteral("Gravação cancelada pelo usuário");
    static inline const QString kGravacaoConcluida = QStringLiteral("Gravação concluída com sucesso");
    static inline const QString kPerguntaCancelar = QStringLiteral("Deseja cancelar a cópia de segurança?");

    struct Resultado {
        // The user kept the existing copy: nothing was written.
        bool cancelada = false;
        QString arquivo;
    };

    explicit CasoCopiaSeguranca(IFachadaVAXO& fachada);

    // The file the copy of that declaration takes in that folder.
    static QString arquivo(const IdDeclaracao& id, const QString& pasta);
    // The question before an existing copy is replaced; none when there is
    // no copy or it was answered.
    std::optional<Pergunta> proximaPergunta(const IdDeclaracao& id, const QString& pasta,
                                            const Respostas& respostas) const;
    Resultado gravar(const IdDeclaracao& id, const QString& pasta, const Respostas& respostas);

private:
    IFachadaVAXO& fachada_;
};
