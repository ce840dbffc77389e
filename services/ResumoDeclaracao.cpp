/*
 * Builds the declaration's summary in two forms: the values of the delivery file's summary record,
 * in that record's order, and the captioned lines of the summary screens. The constructor first
 * bounds the quota count, fixes the declaration's totals, then picks the full or simplified record
 * by the declaration's dynamic type and appends the special demonstratives' amounts. All values
 * land in one key-to-value table; the screen lines are then built by looking each caption's key up
 * in that table, section by section. After construction nothing changes, and secoes() and linha()
 * only read the lines built here.
 */
#include "ResumoDeclaracao.h"

#include "IFachadaVAXO.h"

#include "model/CadastrosDeclaracao.h"
#include "model/Declaracao.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/ITotaisDemonstrativos.h"

#include <QHash>

namespace {

// One value of the summary: the field of the delivery file's summary record
// it goes into, and the amount (a count for the quotas).
struct CampoResumo {
    // A string literal, so it outlives the list; it is turned into a QString only when stored.
    const char* chave;
    // A double even for the quota count, which is cast in and flagged later by ehContagem.
    double valor;
};

// The values of record "20", in the record's order.
QList<CampoResumo> resumoCompleta(DeclaracaoCompleta& d, int maximoQuotas)
{
    // Read once so the two fields below split the same balance: a balance of -150 gives 150 to
    // refund and 0 to pay, 150 gives 0 and 150, and 0 gives 0 for both.
    const double saldo = d.getSaldoImposto();
    // NR_QUOTAS is capped by the maximum but never raised here, so with no tax to pay a stored
    // count of 0 stays 0.
    return {
        {"VR_RENDJUR", d.getRendimentosPJTitular()},
        {"VR_RENDFISIC", d.getRendimentosPF()},
        {"VR_RECEX", d.getRendimentosExterior()},
        {"VR_RESAR", d.getResultadoAtividadeRural()},
        {"VR_TOTTRIB", d.getTotalRendimentosTributaveis()},
        {"VR_PREVOF", d.getPrevidenciaOficial()},
        {"VR_PREVPRIV", d.getPrevidenciaPrivada()},
        {"VR_FAPI", d.getFAPI()},
        {"VR_TOTPRIVADA", d.getPrevidenciaPrivadaFAPI()},
        {"VR_DEPEN", d.getDeducaoDependentes()},
        {"VR_DESPINST", d.getDespesasInstrucao()},
        {"VR_DESPMEDIC", d.getDespesasMedicas()},
        {"VR_PENSAO", d.getPensaoAlimenticia()},
        {"VR_LIVCAIX", d.getLivroCaixa()},
        {"VR_DEDUC", d.getTotalDeducoes()},
        {"VR_BASECALC", d.getBaseCalculo()},
        {"VR_IMPOSTO", d.calcularImposto(d.getBaseCalculo())},
        {"VR_DEDIMPOSTO", d.getDeducaoIncentivo()},
        {"VR_IMPDEV", d.getImpostoDevido()},
        {"VR_IMPFONTE", d.getImpostoRetidoTitular()},
        {"VR_CARNELINCE", d.getCarneLince()},
        {"VR_IMPCOMPL", d.getImpostoComplementar()},
        {"VR_IMPEXT", d.getImpostoPagoExteriorCompensado()},
        {"VR_TOTIMPPAGO", d.getTotalImpostoPago()},
        {"VR_IMPREST", saldo < 0 ? -saldo : 0.0},
        {"VR_IMPPAGAR", saldo < 0 ? 0.0 : saldo},
        {"NR_QUOTAS", static_cast<double>(qMin(d.getNumeroQuotas(), maximoQuotas))},
        {"VR_QUOTA", d.getValorQuota()},
        {"VR_BENSANT", d.getBensAnterior()},
        {"VR_BENSATUAL", d.getBensAtual()},
        {"VR_DIVIDAANT", d.getDividasAnterior()},
        {"VR_DIVIDAATUAL", d.getDividasAtual()},
        {"VR_CONJUGE", d.getTotalConjuge()},
        {"VR_TOTISENTOS", d.getTotalIsentos()},
        {"VR_TOTEXCLUS", d.getTotalExclusivos()},
        {"VR_IMPGC", d.getImpostoGanhosCapital()},
        {"VR_IMPRV", d.getImpostoRendaVariavel()},
        {"VR_RENDJURDEPENDENTE", d.getRendimentosPJDependentes()},
        {"VR_IMPFONTEDEPENDENTE", d.getImpostoRetidoDependentes()},
        {"VR_IMPPAGOVCBENS", d.getImpostoPagoMoedaEstrangeiraBens()},
        {"VR_IMPPAGOVCESPECIE", d.getImpostoMoedaEspecie()},
    };
}

// The values of record "18", in the record's order.
QList<CampoResumo> resumoSimplificada(DeclaracaoSimplificada& d, int maximoQuotas)
{
    // Same split as the full model: a negative balance goes to VR_IMPRESTIT as a positive amount,
    // anything else to VR_IMPPAGAR.
    const double saldo = d.getSaldoImposto();
    return {
        {"VR_RENDTRIB", d.getTotalRendimentosTributaveis()},
        {"VR_DESCSIMP", d.getTotalDeducoes()},
        {"VR_BASECALC", d.getBaseCalculo()},
        {"VR_IMPDEVIDO", d.getImpostoDevido()},
        {"VR_IMPOSTO", d.getImpostoRetidoFonte()},
        {"VR_LINCE", d.getCarneLinceComplementar()},
        {"VR_IMPRESTIT", saldo < 0 ? -saldo : 0.0},
        {"VR_IMPPAGAR", saldo < 0 ? 0.0 : saldo},
        {"NR_QUOTAS", static_cast<double>(qMin(d.getNumeroQuotas(), maximoQuotas))},
        {"VR_QUOTA", d.getValorQuota()},
        {"VR_TOTISENTO", d.getTotalIsentos()},
        {"VR_TOTEXCLUSIVO", d.getTotalExclusivos()},
        {"VR_CONJUGE", d.getTotalConjuge()},
        {"VR_RENDTRIBDEPENDENTE", d.getRendimentosPJDependentes()},
        {"VR_IMPOSTODEPENDENTE", d.getImpostoRetidoDependentes()},
        {"VR_IMPPAGOESPECIE", d.getImpostoMoedaEspecie()},
    };
}

// What the simplified summary screen and its transports show beyond record
// "18": the holder's share of the taxable income, the assets, and the
// amounts carried over from the special demonstratives, numbered as the
// transports screen numbers them.
QList<CampoResumo> complementoSimplificada(DeclaracaoSimplificada& d)
{
    // None of these keys is among record "18"'s, so they never reach the record's field list.
    return {
        {"VR_RENDJUR", d.getRendimentosPJTitular()},
        {"VR_RENDPFEXT", d.getRendimentosPFExterior()},
        {"VR_RESAR", d.getResultadoAtividadeRuralPositivo()},
        {"VR_BENSANT", d.getBensAnterior()},
        {"VR_BENSATUAL", d.getBensAtual()},
        {"TR_01", d.getTransporteResultadoAtividadeRural()},
        {"TR_02", d.getTransporteIsentoAtividadeRural()},
        {"TR_03", d.getTransporteIsentoGanhosCapital()},
        {"TR_04", d.getTransporteIsentoMoedaEstrangeira()},
        {"TR_SUBTOTAL_ISENTOS", d.getTransporteSubtotalIsentos()},
        {"TR_05", d.getTransporteGanhosCapital()},
        {"TR_06", d.getTransporteMoedaEstrangeiraBens()},
        {"TR_07", d.getTransporteMoedaEstrangeiraEspecie()},
        {"TR_08", d.getTransporteRendaVariavel()},
        {"TR_SUBTOTAL_EXCLUSIVOS", d.getTransporteSubtotalExclusivos()},
    };
}

// The special demonstratives' amounts that enter the declaration, both
// models: the summary records carry only some of them, and the simplified
// model takes them as transports.
QList<CampoResumo> resumoDemonstrativos(Declaracao& d)
{
    // With no demonstratives attached, nothing is added; their caption lines still appear in the
    // screen summary, showing the table's default value.
    ITotaisDemonstrativos* t = d.getCadastros().demonstrativos;
    if (!t)
        return {};
    // Every total below is asked for this declaration's id.
    const IdDeclaracao& id = *d.getIdDeclaracao();
    return {
        {"AR_RESTRIB_BRASIL", t->resultadoTributavelAtividadeRuralBrasil(id)},
        {"AR_RESTRIB_EXTERIOR", t->resultadoTributavelAtividadeRuralExterior(id)},
        {"AR_NAOTRIB", t->isentoAtividadeRuralTitular(id) + t->isentoAtividadeRuralDependentes(id)},
        {"GC_ISENTO", t->ganhosCapitalPequenoValor(id) + t->ganhosCapitalUnicoImovel(id) + t->ganhosCapitalReducao(id)},
        {"GC_EXCLUSIVO", t->ganhosCapitalExclusivo(id)},
        {"GC_IMPOSTOPAGO", t->ganhosCapitalImpostoPago(id)},
        {"VC_ISENTO", t->variacaoCambialIsento(id)},
        {"VC_EXCLUSIVOBENS", t->variacaoCambialExclusivoBens(id)},
        {"VC_EXCLUSIVOESPECIE", t->variacaoCambialExclusivoEspecie(id)},
        {"VC_IMPOSTOBENS", t->variacaoCambialImpostoPagoBens(id)},
        {"VC_IMPOSTOESPECIE", t->variacaoCambialImpostoEspecie(id)},
        {"RV_GANHOS", t->rendaVariavelGanhosLiquidos(id)},
        {"RV_IMPOSTOPAGO", t->rendaVariavelImpostoPago(id)},
    };
}

// The caption of each value in the readable summary, grouped as the summary
// screens group them.
struct SecaoResumo {
    // Shown as the section name of each of its lines, and collected by secoes().
    QString titulo;
    // Pairs of a value key and its caption; a key with no value in the table still makes a line.
    QList<QPair<const char*, QString>> linhas;
};

// Built once on first call and shared by every summary; callers copy it before adding to it.
const QList<SecaoResumo>& secoesCompleta()
{
    // A function-local static, so its initialisation happens once even with concurrent first
    // calls.
    static const QList<SecaoResumo> secoes = {
        {QStringLiteral("RENDIMENTOS TRIBUTÁVEIS"),
         {{"VR_RENDJUR", QStringLiteral("Recebidos de pessoas jurídicas pelo titular")},
          {"VR_RENDJURDEPENDENTE", QStringLiteral("Recebidos de pessoas jurídicas pelos dependentes")},
          {"VR_RENDFISIC", QStringLiteral("Recebidos de pessoas físicas")},
          {"VR_RECEX", QStringLiteral("Recebidos do exterior")},
          {"VR_RESAR", QStringLiteral("Resultado tributável da atividade rural")},
          {"VR_TOTTRIB", QStringLiteral("Total")}}},
        {QStringLiteral("DEDUÇÕES"),
         {{"VR_PREVOF", QStringLiteral("Contribuição à previdência oficial")},
          {"VR_PREVPRIV", QStringLiteral("Contribuição à previdência privada")},
          {"VR_FAPI", QStringLiteral("Contribuição ao FAPI")},
          {"VR_TOTPRIVADA", QStringLiteral("Previdência privada e FAPI dedutíveis")},
          {"VR_DEPEN", QStringLiteral("Dependentes")},
          {"VR_DESPINST", QStringLiteral("Despesas com instrução")},
          {"VR_DESPMEDIC", QStringLiteral("Despesas médicas")},
          {"VR_PENSAO", QStringLiteral("Pensão alimentícia judicial")},
          {"VR_LIVCAIX", QStringLiteral("Livro caixa")},
          {"VR_DEDUC", QStringLiteral("Total")}}},
        {QStringLiteral("CÁLCULO DO IMPOSTO"),
         {{"VR_BASECALC", QStringLiteral("Base de cálculo")},
          {"VR_IMPOSTO", QStringLiteral("Imposto")},
          {"VR_DEDIMPOSTO", QStringLiteral("Dedução de incentivo")},
          {"VR_IMPDEV", QStringLiteral("Imposto devido")},
          {"VR_IMPFONTE", QStringLiteral("Imposto retido na fonte do titular")},
          {"VR_IMPFONTEDEPENDENTE", QStringLiteral("Imposto retido na fonte dos dependentes")},
          {"VR_CARNELINCE", QStringLiteral("Carnê-Lince")},
          {"VR_IMPCOMPL", QStringLiteral("Imposto complementar")},
          {"VR_IMPEXT", QStringLiteral("Imposto pago no exterior")},
          {"VR_TOTIMPPAGO", QStringLiteral("Total do imposto pago")},
          {"VR_IMPREST", QStringLiteral("Imposto a restituir")},
          {"VR_IMPPAGAR", QStringLiteral("Saldo de imposto a pagar")},
          {"QT_MAX_QUOTAS", QStringLiteral("Quantidade máxima de quotas")},
          {"NR_QUOTAS", QStringLiteral("Número de quotas")},
          {"VR_QUOTA", QStringLiteral("Valor da quota")},
          {"VR_IMPPAGOVCESPECIE", QStringLiteral("Ganho de Capital - Moeda em Espécie")}}},
        {QStringLiteral("OUTRAS INFORMAÇÕES"),
         {{"VR_BENSANT", QStringLiteral("Bens e Direitos em 31/12/2001")},
          {"VR_BENSATUAL", QStringLiteral("Bens e Direitos em 31/12/2002")},
          {"VR_DIVIDAANT", QStringLiteral("Dívidas e Ônus Reais em 31/12/2001")},
          {"VR_DIVIDAATUAL", QStringLiteral("Dívidas e Ônus Reais em 31/12/2002")},
          {"VR_CONJUGE", QStringLiteral("Total do cônjuge")},
          {"VR_TOTISENTOS", QStringLiteral("Rendimentos isentos e não-tributáveis")},
          {"VR_TOTEXCLUS", QStringLiteral("Rendimentos sujeitos à tributação exclusiva/definitiva")},
          {"VR_IMPGC", QStringLiteral("Imposto pago sobre ganhos de capital")},
          {"VR_IMPPAGOVCBENS", QStringLiteral("Imposto pago sobre ganhos em moeda estrangeira - bens")},
          {"VR_IMPRV", QStringLiteral("Imposto pago sobre renda variável")}}},
    };
    return secoes;
}

// The simplified model's captions, which include keys from both record "18" and the screen-only
// complement.
const QList<SecaoResumo>& secoesSimplificada()
{
    static const QList<SecaoResumo> secoes = {
        {QStringLiteral("RENDIMENTOS TRIBUTÁVEIS E DESCONTO"),
         {{"VR_RENDJUR", QStringLiteral("Recebidos de pessoas jurídicas pelo titular")},
          {"VR_RENDTRIBDEPENDENTE", QStringLiteral("Recebidos de pessoas jurídicas pelos dependentes")},
          {"VR_RENDPFEXT", QStringLiteral("Recebidos de pessoas físicas e do exterior")},
          {"VR_RESAR", QStringLiteral("Resultado tributável da atividade rural")},
          {"VR_RENDTRIB", QStringLiteral("Total de rendimentos tributáveis")},
          {"VR_DESCSIMP", QStringLiteral("Desconto simplificado")},
          {"VR_BASECALC", QStringLiteral("Base de cálculo")}}},
        {QStringLiteral("CÁLCULO DO IMPOSTO"),
         {{"VR_IMPDEVIDO", QStringLiteral("Imposto devido")},
          {"VR_IMPOSTO", QStringLiteral("Imposto retido na fonte do titular e dos dependentes")},
          {"VR_IMPOSTODEPENDENTE", QStringLiteral("Imposto retido na fonte dos dependentes")},
          {"VR_LINCE", QStringLiteral("Carnê-lince e Imposto Complementar (Mensalão)")},
          {"VR_IMPRESTIT", QStringLiteral("Imposto a restituir")},
          {"VR_IMPPAGAR", QStringLiteral("Saldo de imposto a pagar")},
          {"QT_MAX_QUOTAS", QStringLiteral("Quantidade máxima de quotas")},
          {"NR_QUOTAS", QStringLiteral("Número de quotas")},
          {"VR_QUOTA", QStringLiteral("Valor da quota")},
          {"VR_IMPPAGOESPECIE", QStringLiteral("Ganho de Capital - Moeda em Espécie")}}},
        {QStringLiteral("OUTRAS INFORMAÇÕES"),
         {{"VR_TOTISENTO", QStringLiteral("Rendimentos isentos e não-tributáveis")},
          {"VR_TOTEXCLUSIVO", QStringLiteral("Rendimentos sujeitos à tributação exclusiva/definitiva")},
          {"VR_CONJUGE", QStringLiteral("Total do cônjuge")},
          {"VR_BENSANT", QStringLiteral("Bens e Direitos em 31/12/2001")},
          {"VR_BENSATUAL", QStringLiteral("Bens e Direitos em 31/12/2002")}}},
    };
    return secoes;
}

// Appended after either model's sections, so the demonstratives always come last in the lines.
const SecaoResumo& secaoDemonstrativos()
{
    static const SecaoResumo secao = {
        QStringLiteral("DEMONSTRATIVOS"),
        {{"AR_RESTRIB_BRASIL", QStringLiteral("Atividade rural - resultado tributável - Brasil")},
         {"AR_RESTRIB_EXTERIOR", QStringLiteral("Atividade rural - resultado tributável - Exterior")},
         {"AR_NAOTRIB", QStringLiteral("Atividade rural - resultado não-tributável")},
         {"GC_ISENTO", QStringLiteral("Ganhos de capital - parcela isenta")},
         {"GC_EXCLUSIVO", QStringLiteral("Ganhos de capital - tributação exclusiva")},
         {"GC_IMPOSTOPAGO", QStringLiteral("Ganhos de capital - imposto pago")},
         {"VC_ISENTO", QStringLiteral("Moeda estrangeira - parcela isenta")},
         {"VC_EXCLUSIVOBENS", QStringLiteral("Moeda estrangeira - bens e aplicações")},
         {"VC_EXCLUSIVOESPECIE", QStringLiteral("Moeda estrangeira - moeda em espécie")},
         {"VC_IMPOSTOBENS", QStringLiteral("Moeda estrangeira - imposto pago - bens e aplicações")},
         {"VC_IMPOSTOESPECIE", QStringLiteral("Moeda estrangeira - imposto - moeda em espécie")},
         {"RV_GANHOS", QStringLiteral("Renda variável - ganhos líquidos")},
         {"RV_IMPOSTOPAGO", QStringLiteral("Renda variável - imposto pago")}}};
    return secao;
}

// Tells the screen lines which values are counts rather than money amounts.
bool ehContagem(const char* chave)
{
    // qstrcmp compares the text, so any pointer to an equal string matches, not only these
    // literals.
    return qstrcmp(chave, "NR_QUOTAS") == 0 || qstrcmp(chave, "QT_MAX_QUOTAS") == 0;
}

} // namespace

// Reads and may change the declaration held by the facade; it must be able to find the declaration
// for id.
ResumoDeclaracao::ResumoDeclaracao(IFachadaVAXO& fachada, const IdDeclaracao& id)
    : completa_(id.isCompleta())
{
    // A reference to the facade's own declaration, so the quota change below stays on it.
    Declaracao& declaracao = fachada.recuperarDeclaracao(id);
    // Taken before the quota count is bounded, and kept for both the record cap and the screen
    // line.
    maximoQuotas_ = declaracao.getQuantidadeMaximaQuotas();
    // Only when there is tax to pay is the count forced into one to the maximum: with a maximum of
    // 6, a stored 0 becomes 1 and a stored 9 becomes 6. It is done before the totals are fixed so
    // they see the bounded count.
    if (declaracao.temImpostoAPagar())
        declaracao.setNumeroQuotas(qBound(1, declaracao.getNumeroQuotas(), maximoQuotas_));
    // The totals every value asks for again are worked out once.
    const Declaracao::Fixacao fixacao(declaracao);
    // The fields of the summary record, whose keys also feed camposDoRegistro_.
    QList<CampoResumo> campos;
    // Stays empty for the full model; only the simplified screen has extra values.
    QList<CampoResumo> complemento;
    // The record is chosen by the declaration's real type, while the caption sections below follow
    // completa_ from the id; a declaration of neither type yields only the demonstratives.
    if (auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao)) {
        campos = resumoCompleta(*completa, maximoQuotas_);
    } else if (auto* simplificada = dynamic_cast<DeclaracaoSimplificada*>(&declaracao)) {
        // Passing the maximum lets NR_QUOTAS be capped at it.
        campos = resumoSimplificada(*simplificada, maximoQuotas_);
        complemento = complementoSimplificada(*simplificada);
    }
    // The demonstratives follow the model's record fields for both models, and so also enter
    // camposDoRegistro_.
    campos += resumoDemonstrativos(declaracao);
    // Values of the screens only: not part of the record's fields.
    for (const CampoResumo& c : std::as_const(complemento))
        valores_.insert(QString::fromLatin1(c.chave), c.valor);

    // The maximum is stored under kCampoMaximoQuotas; caption lines with that key show it.
    valores_.insert(kCampoMaximoQuotas, maximoQuotas_);
    // Inserted after the complement, so a record field sharing a key with it would win in a table
    // that keeps one value per key.
    for (const CampoResumo& c : campos) {
        const QString campo = QString::fromLatin1(c.chave);
        valores_.insert(campo, c.valor);
        // Keeps the record's order, full or simplified fields first and demonstratives after.
        camposDoRegistro_.append(campo);
    }
    // A copy, so appending the demonstratives section leaves the shared static lists untouched.
    QList<SecaoResumo> secoes = completa_ ? secoesCompleta() : secoesSimplificada();
    secoes << secaoDemonstrativos();
    // Lines are appended section by section, which secoes() relies on to list each title once.
    for (const SecaoResumo& secao : secoes) {
        for (const auto& [chave, rotulo] : secao.linhas) {
            const QString campo = QString::fromLatin1(chave);
            // Each line carries its key, caption, section title, looked-up value and whether it is
            // a count; a key absent from the table takes the table's default value.
            linhas_.append({campo, rotulo, secao.titulo, valores_.value(campo), ehContagem(chave)});
        }
    }
}

// Section titles in the order the lines show them.
QStringList ResumoDeclaracao::secoes() const
{
    QStringList lista;
    for (const LinhaResumo& l : linhas_) {
        // Only a change from the previous line's title starts a new entry, so titles come out in
        // line order without repeats while each section's lines stay together.
        if (lista.isEmpty() || lista.last() != l.secao)
            lista.append(l.secao);
    }
    return lista;
}

// The first line with that key, found by a linear scan; the pointer points into linhas_ and stays
// valid while this object lives, since nothing here changes the lines after construction.
const LinhaResumo* ResumoDeclaracao::linha(const QString& campo) const
{
    for (const LinhaResumo& l : linhas_) {
        if (l.campo == campo)
            return &l;
    }
    // No line has that key, as for record-only fields such as VR_TOTTRIB in the simplified model.
    return nullptr;
}
