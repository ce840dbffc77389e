#pragma once

#include "Notificacao.h"
#include "Pergunta.h"
#include "Respostas.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <optional>

class IFachadaVAXO;

// Restoring a backup copy or a delivery file into the register. When the
// register already holds a declaration of that CPF, the user is asked first;
// No skips the file (restaurar refuses it, changing nothing). The file is read
// whole before the declaration there is replaced.
class CasoRestaurarCopia {
public:
    static inline const QString kPerguntaSubstituir = QStringLiteral(
        "Já existe declaração para o CPF %s em sua base de dados. Estas informações serão apagadas caso se opte por "
        "restaurar a cópia de segurança. Deseja continuar?");
    static inline const QString kSucesso =
        QStringLiteral("Restauração da declaração de %s, CPF: %s realizada com sucesso.");

    struct Resultado {
        IdDeclaracaoPtr id;
        Notificacao sucesso;
    };

    // The reference tables serve the scratch folder the file is read into.
    CasoRestaurarCopia(IFachadaVAXO& fachada, QString dirTabelas);

    // The identity in the file's header; raises when it is no declaration file.
    IdDeclaracaoPtr identificar(const QString& arquivo);
    std::optional<Pergunta> proximaPergunta(const QString& arquivo, const Respostas& respostas);
    Resultado restaurar(const QString& arquivo, const Respostas& respostas);

private:
    IFachadaVAXO& fachada_;
    QString dirTabelas_;
};
