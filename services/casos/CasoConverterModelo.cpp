/*
 * Runs a model conversion as a question loop. proximaPergunta returns the first question the
 * answers so far still owe. executar then asks Conversao for a refusal from the same answers
 * before converting. The questions are rebuilt by static methods on each call, so their keys match
 * between the two calls.
 */
#include "CasoConverterModelo.h"

#include "core/FmtMsgErr.h"
#include "core/TClasseStr.h"
#include "services/Conversao.h"
#include "services/IFachadaVAXO.h"

CasoConverterModelo::CasoConverterModelo(IFachadaVAXO& fachada)
    : CasoConverterModelo(fachada, fachada.atividadeRuralConversao())
{
}

CasoConverterModelo::CasoConverterModelo(IFachadaVAXO& fachada, IAtividadeRuralConversao& atividadeRural)
    : fachada_(fachada)
    , atividadeRural_(atividadeRural)
{
}

Pergunta CasoConverterModelo::perguntaRetificadora()
{
    return {ChavePergunta::kContinuarRetificadora, FmtMsgErr(Conversao::kPerguntaRetificadora), QString(),
            Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao, false};
}

Pergunta CasoConverterModelo::perguntaPrejuizoRural()
{
    // Yes (compensating) keeps the full model.
    return {ChavePergunta::kCompensarPrejuizoRural, FmtMsgErr(Conversao::kPerguntaPrejuizoRural), QString(),
            Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao, true};
}

Pergunta CasoConverterModelo::perguntaConfirmacao()
{
    return {ChavePergunta::kConfirmarConversao, FmtMsgErr(Conversao::kConfirmacao), QString(),
            Botao::Ok | Botao::Cancelar, TipoDialogo::Informacao, false};
}

std::optional<Pergunta> CasoConverterModelo::proximaPergunta(const IdDeclaracao& id, const Respostas& respostas)
{
    // Rectifying: the question is asked while unanswered. A No ends the questions, and executar's
    // refusal check reports it.
    if (id.getRetificadora() == kFlagSim) {
        const Pergunta pergunta = perguntaRetificadora();
        if (!respostas.respondida(pergunta.chave))
            return pergunta;
        if (!respostas.sim(pergunta))
            return std::nullopt;
    }
    if (id.isCompleta()) {
        const Pergunta pergunta = perguntaPrejuizoRural();
        // The rural-loss check runs only for the full model, on a new Conversao each time. Without
        // a loss the question is never asked.
        if (Conversao(fachada_, atividadeRural_).temPrejuizoRural(id)) {
            if (!respostas.respondida(pergunta.chave))
                return pergunta;
            if (respostas.sim(pergunta))
                return std::nullopt;
        }
    }
    // Reached only when no earlier answer ended the sequence; asked once.
    const Pergunta confirmacao = perguntaConfirmacao();
    if (!respostas.respondida(confirmacao.chave))
        return confirmacao;
    return std::nullopt;
}

CasoConverterModelo::Resultado CasoConverterModelo::executar(IdDeclaracao& id, const Respostas& respostas)
{
    Conversao conversao(fachada_, atividadeRural_);
    // The refusal check comes before the confirmation, so a refused conversion reports its reason
    // whatever the confirmation answer was.
    const QString motivo = conversao.motivoRecusa(&id, respostas.sim(perguntaRetificadora()),
                                                  respostas.sim(perguntaPrejuizoRural()));
    if (!motivo.isEmpty())
        return {false, {Notificacao::atencao(motivo)}, motivo};
    // Not confirmed: the default Resultado, not converted, with no notices and no reason.
    if (!respostas.sim(perguntaConfirmacao()))
        return {};
    // The text returned by converter becomes the information notice.
    return {true, {Notificacao::informacao(conversao.converter(&id))}, QString()};
}
