#pragma once

#include "Notificacao.h"
#include "Pergunta.h"
#include "Respostas.h"

#include "model/IdDeclaracao.h"

#include <QList>
#include <optional>

class IAtividadeRuralConversao;
class IFachadaVAXO;

// Converting a declaration to the other model. Its questions, in order: the
// rectifying one (a rectifying declaration; No ends it with "Conversão
// cancelada"), the rural-loss one (a full-model declaration with a rural
// loss; Yes ends it), and the OK/Cancel confirmation. A front end asks
// proximaPergunta until there is none, then runs executar with the answers:
//
//     Respostas respostas;
//     while (const auto p = caso.proximaPergunta(id, respostas))
//         respostas.responder(p->chave, mensagens.exibirDialogo(p->mensagem, p->titulo, 0, p->botoes, p->tipo));
//     const auto resultado = caso.executar(id, respostas);
//
// After a conversion the store's open declaration is closed: the front end
// opens it again as the other model.
class CasoConverterModelo {
public:
    struct Resultado {
        bool convertida = false;
        // The refusal's attention notice, or the information that the data
        // were carried over; nothing when the confirmation was cancelled.
        QList<Notificacao> notificacoes;
        // The refusal as the program words it, unformatted; empty when the
        // conversion happened or the confirmation was cancelled.
        QString motivoRecusa;
    };

    explicit CasoConverterModelo(IFachadaVAXO& fachada);
    // With the rural results read from elsewhere than the facade's own.
    CasoConverterModelo(IFachadaVAXO& fachada, IAtividadeRuralConversao& atividadeRural);

    std::optional<Pergunta> proximaPergunta(const IdDeclaracao& id, const Respostas& respostas);
    // Converts when the answers allow it; the identity takes the new model
    // and is no longer generated.
    Resultado executar(IdDeclaracao& id, const Respostas& respostas);

    static Pergunta perguntaRetificadora();
    static Pergunta perguntaPrejuizoRural();
    static Pergunta perguntaConfirmacao();

private:
    IFachadaVAXO& fachada_;
    IAtividadeRuralConversao& atividadeRural_;
};
