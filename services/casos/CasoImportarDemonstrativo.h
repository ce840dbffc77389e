#pragma once

#include "Notificacao.h"
#include "Pergunta.h"
#include "Respostas.h"

#include "model/IdDeclaracao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class IFachadaVAXO;

// The imports of the sibling programs' export files into one declaration:
// the capital-gains demonstrative (MOVO), the foreign-currency one (MOKA),
// the monthly sheet of the Carnê-lince (full model only) and the Brazil side
// of the rural activity (TALHA). A demonstrative or ficha already filled is
// replaced only when the user confirms. A refused file changes nothing. Like
// the imports themselves, it leaves the store's declaration closed: what the
// front end changed is saved before.
class CasoImportarDemonstrativo {
public:
    enum class Tipo { kGanhosCapital, kMoedaEstrangeira, kCarneLince, kAtividadeRural };

    struct Resultado {
        // The user kept what was there: nothing was read.
        bool importado = false;
        // Each kind of item or month brought in, with how many.
        QList<QPair<QString, int>> contagens;
        Notificacao sucesso;
    };

    CasoImportarDemonstrativo(IFachadaVAXO& fachada, Tipo tipo);

    // The name the sibling program gives the export of a CPF, for the
    // selection screen's filter.
    QString nomeArquivo(const QString& cpf) const;
    // The question before what is already filled is replaced.
    std::optional<Pergunta> proximaPergunta(const IdDeclaracao& id, const Respostas& respostas);
    Resultado importar(const IdDeclaracao& id, const QString& arquivo, const Respostas& respostas);

private:
    bool possuiDados(const IdDeclaracao& id);
    Pergunta perguntaSubstituir() const;

    IFachadaVAXO& fachada_;
    Tipo tipo_;
};
