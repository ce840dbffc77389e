/*
 * Lists the printable parts of a declaration and prints either the whole or a chosen set. Part
 * names are SrVisible::nomes for the model plus three demonstrative names, and legenda gives each
 * its caption. imprimir builds one ImpressaoDeclaracao on the destination's output with the
 * declaration's summary source. It checks every requested name against the model before drawing
 * and turns the names into a SelecaoImpressao. A refusal raised while drawing a selection becomes
 * ERecusaImpressao carrying a warning notice.
 */
#include "CasoImprimirDeclaracao.h"

#include "DestinoImpressao.h"
#include "ExcecoesCasos.h"

#include "printing/EImpressaoRecusada.h"
#include "printing/FonteResumo.h"
#include "printing/ImpressaoDeclaracao.h"
#include "printing/SelecaoImpressao.h"

#include <QHash>

namespace {

// The captions of the parts page, by section name.
QString legenda(const QString& nome)
{
    // A function-local static, so the table is built once, on the first call.
    static const QHash<QString, QString> legendas = {
        {QStringLiteral("identificacao"), QStringLiteral("Identificação do contribuinte")},
        {QStringLiteral("outras-informacoes"), QStringLiteral("Outras informações obrigatórias")},
        {QStringLiteral("rendimentos-pj-titular"), QStringLiteral("Rend. receb. de pes. jurídicas pelo titular")},
        {QStringLiteral("rendimentos-pj-dependentes"), QStringLiteral("Rend. receb. de pes. jur. pelos dependentes")},
        {QStringLiteral("rendimentos-pf-exterior"), QStringLiteral("Rendimentos recebidos de pessoas físicas")},
        {QStringLiteral("isentos"), QStringLiteral("Rendimentos isentos e não-tributáveis")},
        {QStringLiteral("exclusivos"), QStringLiteral("Rend. sujeitos à tribut. exclusiva/definitiva")},
        {QStringLiteral("imposto-pago"), QStringLiteral("Imposto pago")},
        {QStringLiteral("dependentes"), QStringLiteral("Dependentes")},
        {QStringLiteral("pagamentos"), QStringLiteral("Pagamentos e doações efetuados")},
        {QStringLiteral("demais-rendimentos"), QStringLiteral("Demais rendimentos e imposto pago")},
        {QStringLiteral("bens"), QStringLiteral("Declaração de bens e direitos")},
        {QStringLiteral("dividas"), QStringLiteral("Dívidas e ônus reais")},
        {QStringLiteral("conjuge"), QStringLiteral("Informações do cônjuge")},
        // So on this page, without its accent.
        {QStringLiteral("espolio"), QStringLiteral("Espolio")},
        {QStringLiteral("transportes"), QStringLiteral("Transportes")},
        {QStringLiteral("resumo"), QStringLiteral("RESUMO")},
    };
    // A name without an entry is its own caption; for example, "xyz" is shown as "xyz".
    return legendas.value(nome, nome);
}

} // namespace

QList<CasoImprimirDeclaracao::Parte> CasoImprimirDeclaracao::quadros(bool completa)
{
    QList<Parte> partes;
    // The boxes keep the order SrVisible::nomes gives for the model.
    for (const QString& nome : SrVisible::nomes(completa))
        partes.append({nome, legenda(nome)});
    return partes;
}

QList<CasoImprimirDeclaracao::Parte> CasoImprimirDeclaracao::demonstrativos()
{
    return {{kRendaVariavel, QStringLiteral("Renda variável")},
            {kAtividadeRuralBrasil, QStringLiteral("Atividade rural (Brasil)")},
            {kAtividadeRuralExterior, QStringLiteral("Atividade rural (Exterior)")}};
}

QStringList CasoImprimirDeclaracao::nomesPartes(bool completa)
{
    QStringList nomes = SrVisible::nomes(completa);
    // The demonstratives come after the model's sections, in the order demonstrativos lists them.
    for (const Parte& p : demonstrativos())
        nomes << p.nome;
    return nomes;
}

QStringList CasoImprimirDeclaracao::partesDesconhecidas(bool completa, const QStringList& partes)
{
    const QStringList conhecidas = nomesPartes(completa);
    QStringList desconhecidas;
    // The input's order and duplicates are kept; for example, ["bens", "x", "x"] gives ["x", "x"].
    for (const QString& parte : partes)
        if (!conhecidas.contains(parte))
            desconhecidas << parte;
    return desconhecidas;
}

CasoImprimirDeclaracao::CasoImprimirDeclaracao(IFachadaVAXO& fachada) : fachada_(fachada) {}

QStringList CasoImprimirDeclaracao::imprimir(const IdDeclaracao& id, DestinoImpressao& destino,
                                             const std::optional<QStringList>& partes)
{
    ImpressaoDeclaracao impressao(fachada_, destino.saida(), resumoDaDeclaracao(fachada_));
    // The whole printing runs outside the try below, so an EImpressaoRecusada from it is not
    // turned into ERecusaImpressao.
    if (!partes)
        return impressao.imprimir(id);

    const bool completa = id.isCompleta();
    // Every unknown name is reported together, before anything is drawn; for example, "Parte
    // desconhecida da declaração: x, y".
    if (const QStringList desconhecidas = partesDesconhecidas(completa, *partes); !desconhecidas.isEmpty())
        throw EChamadaInvalida(QStringLiteral("Parte desconhecida da declaração: %1").arg(desconhecidas.join(u", ")));
    SelecaoImpressao selecao;
    // Each of the three demonstrative names sets its own flag. Every other name, already known to
    // be valid for this model, is marked as a section of that model.
    for (const QString& parte : *partes) {
        if (parte == kRendaVariavel)
            selecao.rendaVariavel = true;
        else if (parte == kAtividadeRuralBrasil)
            selecao.atividadeRuralBrasil = true;
        else if (parte == kAtividadeRuralExterior)
            selecao.atividadeRuralExterior = true;
        else
            selecao.quadros.marcar(parte, completa);
    }
    try {
        return impressao.imprimir(id, &selecao);
    } catch (const EImpressaoRecusada& recusa) {
        // Only the refusal's message is kept, wrapped in a warning notice for the caller to show.
        throw ERecusaImpressao(Notificacao::atencao(recusa.mensagem()));
    }
}
