/*
 * The steps around writing a declaration's delivery file. It asks before an already generated
 * declaration is written again, and offers the simplified model when it comes out more favourable.
 * It also reports the tax balance, adjusts quotas and stores refund bank data. Each step fetches
 * the declaration from the facade again and saves only when it changed something. gravar checks
 * pending errors, repeats the bank and quota rules, then writes through GeradorTXT, so it holds
 * even when a front end skipped the earlier steps.
 */
#include "CasoGravarEntrega.h"

#include "ExcecoesCasos.h"

#include "core/FmtMsgErr.h"
#include "core/TClasseStr.h"
#include "delivery/GeradorTXT.h"
#include "model/Declaracao.h"
#include "services/Conversao.h"
#include "services/IFachadaVAXO.h"

#include <QDir>

CasoGravarEntrega::CasoGravarEntrega(IFachadaVAXO& fachada, QString dirAplicacao)
    : fachada_(fachada)
    , dirAplicacao_(std::move(dirAplicacao))
{
}

std::optional<Pergunta> CasoGravarEntrega::perguntaGravarNovamente(const IdDeclaracao& id) const
{
    // Only a declaration already generated gets the question.
    if (!id.isGerada())
        return std::nullopt;
    return Pergunta{ChavePergunta::kGravarNovamente, FmtMsgErr(kPerguntaGravarNovamente), QString(),
                    Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao, false};
}

std::optional<CasoGravarEntrega::OfertaSimplificada> CasoGravarEntrega::ofertaSimplificada(const IdDeclaracao& id)
{
    // Offered only for a full-model declaration that is not rectifying. There is no offer when the
    // comparison gives no values or the simplified model is not the more favourable.
    if (!id.isCompleta() || id.getRetificadora() == kFlagSim)
        return std::nullopt;
    const auto valores = Conversao(fachada_, fachada_.atividadeRuralConversao()).compararModelos(&id);
    if (!valores || !valores->simplificadaMaisFavoravel())
        return std::nullopt;
    return OfertaSimplificada{*valores,
                              {ChavePergunta::kConverterParaSimplificada, Conversao::textoMaisFavoravel(*valores),
                               Conversao::kTituloMaisFavoravel, Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao,
                               false}};
}

CasoGravarEntrega::SituacaoImposto CasoGravarEntrega::situacaoImposto(const IdDeclaracao& id)
{
    Declaracao& declaracao = fachada_.recuperarDeclaracao(id);
    SituacaoImposto situacao;
    const double saldo = declaracao.getSaldoImposto();
    situacao.maximoQuotas = declaracao.getQuantidadeMaximaQuotas();
    situacao.numeroQuotas = declaracao.getNumeroQuotas();
    situacao.valorQuota = declaracao.getValorQuota();
    situacao.enderecoExterior = declaracao.isEnderecoExterior();
    situacao.dadosBancarios = declaracao.getInformacoesBancarias();
    // Example: a balance of 150 gives kPagar with 150; -80 gives kRestituir with 80. A balance of
    // 0 leaves the type and value at their defaults.
    if (saldo > 0) {
        situacao.tipo = SituacaoImposto::Tipo::kPagar;
        situacao.valor = saldo;
    } else if (saldo < 0) {
        situacao.tipo = SituacaoImposto::Tipo::kRestituir;
        situacao.valor = -saldo;
    }
    return situacao;
}

CasoGravarEntrega::AjusteQuotas CasoGravarEntrega::definirQuotas(const IdDeclaracao& id, int quotas)
{
    Declaracao& declaracao = fachada_.recuperarDeclaracao(id);
    AjusteQuotas ajuste;
    ajuste.pedido = quotas;
    // The declaration reports whether it had to change the requested number. The number it kept is
    // read back next, and the declaration is saved in either case.
    ajuste.ajustado = declaracao.ajustarNumeroQuotas(quotas);
    ajuste.numero = declaracao.getNumeroQuotas();
    ajuste.maximo = declaracao.getQuantidadeMaximaQuotas();
    ajuste.valorQuota = declaracao.getValorQuota();
    fachada_.salvarDeclaracao(id);
    return ajuste;
}

void CasoGravarEntrega::verificarDadosBancarios(const InformacoesBancarias& dados)
{
    // Bank 001 with agency 0686 is what an earlier address abroad left.
    if (dados.getCodigoBanco().trimmed().isEmpty() || dados.isAgenciaExterior())
        throw EDadosBancariosAusentes(kDadosBancariosAusentes);
    InformacoesBancarias::validarCodigoBanco(dados.getCodigoBanco());
}

CasoGravarEntrega::Restituicao CasoGravarEntrega::definirDadosRestituicao(
    const IdDeclaracao& id, const std::optional<InformacoesBancarias>& dados)
{
    Declaracao& declaracao = fachada_.recuperarDeclaracao(id);
    Restituicao restituicao;
    // No refund: the stored data are returned, any data given are ignored, and nothing is saved.
    if (!declaracao.temImpostoARestituir()) {
        restituicao.dadosBancarios = declaracao.getInformacoesBancarias();
        return restituicao;
    }
    InformacoesBancarias& bancarios = declaracao.getInformacoesBancarias();
    // An address abroad overrides any data given, with the abroad agency and its notice.
    if (declaracao.isEnderecoExterior()) {
        bancarios.aplicarAgenciaExterior();
        restituicao.aviso = Notificacao::informacao(InformacoesBancarias::kMensagemExterior);
    } else if (dados) {
        // Checked before anything is stored.
        InformacoesBancarias::validarCodigoBanco(dados->getCodigoBanco());
        bancarios = *dados;
        // The code is stored trimmed, after the whole set has replaced the stored data.
        bancarios.setCodigoBanco(dados->getCodigoBanco().trimmed());
    } else {
        // No data given: the stored data must already be complete, or this raises before the save.
        verificarDadosBancarios(bancarios);
    }
    fachada_.salvarDeclaracao(id);
    restituicao.dadosBancarios = bancarios;
    return restituicao;
}

ListaPendencias CasoGravarEntrega::pendencias(const IdDeclaracao& id)
{
    return fachada_.verificarPendencias(id);
}

bool CasoGravarEntrega::temErros(const ListaPendencias& pendencias)
{
    // Any error-level pending item blocks; warnings alone do not.
    return std::any_of(pendencias.begin(), pendencias.end(), [](const Pendencia& p) { return p.isErro(); });
}

QString CasoGravarEntrega::pastaPadrao() const
{
    return dirAplicacao_ + kPastaGravadas;
}

Notificacao CasoGravarEntrega::prepararPastaPadrao() const
{
    const QString pasta = pastaPadrao();
    // Creates the folder and any missing parents, then returns a notice that carries the folder's
    // path as its argument.
    QDir().mkpath(pasta);
    return Notificacao::informacao(kAvisoPasta, {pasta});
}

CasoGravarEntrega::Gravacao CasoGravarEntrega::gravar(const IdDeclaracao& id, const QString& pasta)
{
    // Pending errors stop the write before anything is changed or saved.
    if (temErros(pendencias(id)))
        throw EErrosImpeditivos(kErrosImpeditivos);

    Declaracao& declaracao = fachada_.recuperarDeclaracao(id);
    Gravacao gravacao;
    bool salvar = false;
    if (declaracao.temImpostoARestituir()) {
        InformacoesBancarias& bancarios = declaracao.getInformacoesBancarias();
        if (declaracao.isEnderecoExterior()) {
            // The abroad agency is applied again when either the agency or its check digit differs
            // from the abroad values, and the notice says so.
            if (!bancarios.isAgenciaExterior() || bancarios.getDVAgencia() != InformacoesBancarias::kDVAgenciaExterior) {
                bancarios.aplicarAgenciaExterior();
                gravacao.notificacoes.append(Notificacao::informacao(InformacoesBancarias::kMensagemExterior));
                salvar = true;
            }
        } else {
            verificarDadosBancarios(bancarios);
        }
    }
    if (declaracao.temImpostoAPagar()) {
        const int quotas = declaracao.getNumeroQuotas();
        // Reapplying the current number lets the declaration bring it within its range. The call
        // comes before || salvar so that short-circuiting never skips it.
        salvar = declaracao.ajustarNumeroQuotas(quotas) || salvar;
    }
    // One save covers both the bank change and the quota change.
    if (salvar)
        fachada_.salvarDeclaracao(id);

    // The written file's name, from the generator, is what the caller gets back along with any
    // notices.
    gravacao.arquivo = GeradorTXT(fachada_).gerarDeclaracao(id, pasta);
    return gravacao;
}
