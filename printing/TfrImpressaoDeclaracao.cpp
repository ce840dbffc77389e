/*
 * Prints one income tax declaration through a LayoutRelatorio built on the output, with the header
 * that cabecalho returns. imprimir reads the declaration from the facade, opens the document under
 * the name from nomeDocumento, then calls one private section printer for each flag set in the
 * selection, and closes the layout with terminar. id.isCompleta() chooses between the
 * complete-model and simplified-model branches. Each section printer fetches its own data from the
 * facade and writes either label/value lines or a table whose closing row sums its numeric
 * columns. naturezas_ caches the occupation-nature table, and the summary lines come from the
 * FonteResumo callback given to the constructor.
 */
#include "TfrImpressaoDeclaracao.h"

#include "core/Formatador.h"
#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/IRepositorioLista.h"
#include "model/ITotaisDemonstrativos.h"
#include "model/Inventariante.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "model/RendimentoPFExterior.h"
#include "services/CalculosTransporte.h"
#include "services/IFachadaVAXO.h"
#include "tables/Validador.h"

#include <utility>

namespace {

using Coluna = ColunaTabela;
// Numeric columns use this alignment so amounts line up on the right.
constexpr Qt::Alignment kDireita = Qt::AlignRight;

// Every money cell and total goes through LayoutRelatorio::valor, so tables and single lines show
// amounts in the same format.
QString valor(double v)
{
    return LayoutRelatorio::valor(v);
}

// Any flag value other than kFlagSim or kFlagNao prints as a blank instead of being forced into
// Sim or Não.
QString simNao(Flag flag)
{
    if (flag == kFlagSim)
        return QStringLiteral("Sim");
    if (flag == kFlagNao)
        return QStringLiteral("Não");
    return QString();
}

// A date that Validador::dataPreenchida rejects prints as a blank instead of being formatted.
QString data(const QDate& d)
{
    return Validador::dataPreenchida(d) ? Formatos::data(d) : QString();
}

// The outer trim drops the joining space when one part is blank, e.g. ddd " 61" and numero "" give
// "61 " and then "61"; both blank give an empty string.
QString telefone(const QString& ddd, const QString& numero)
{
    return (ddd.trimmed() + u' ' + numero.trimmed()).trimmed();
}

// The dependants' lines of the exempt, exclusive and other-income fichas.
void linhasDependentes(LayoutRelatorio& l, const QString& titulo, const RendimentosDependentes& linhas)
{
    // An empty list prints nothing, not even its subsection title, unlike the list sections below,
    // which print semInformacoes.
    if (linhas.empty())
        return;
    l.subsecao(titulo);
    l.iniciarTabela({Coluna{QStringLiteral("CPF DO DEPENDENTE"), 1}, Coluna{QStringLiteral("VALOR"), 1, kDireita}});
    // The total is summed from the printed lines, not read from the declaration.
    double total = 0;
    for (const auto& linha : linhas) {
        l.linhaTabela({Formatador::formataCPF(linha.getCPF()), valor(linha.getRendimento())});
        total += linha.getRendimento();
    }
    // As in every table in this file, the closing TOTAL row is passed with true.
    l.linhaTabela({QStringLiteral("TOTAL"), valor(total)}, true);
    l.terminarTabela();
}

} // namespace

// resumo may be an empty callable; resumo() checks it before calling.
TfrImpressaoDeclaracao::TfrImpressaoDeclaracao(IFachadaVAXO& fachada, SaidaImpressao& saida, FonteResumo resumo)
    : fachada_(fachada), saida_(saida), resumo_(std::move(resumo))
{
}

// The name is built only from the formatted CPF and a fixed suffix, so two declarations with the
// same CPF get the same name.
QString TfrImpressaoDeclaracao::nomeDocumento(const IdDeclaracao& id)
{
    return id.getCPFFormatado() + QStringLiteral("-Declaração-VAXO2003");
}

// The three fixed title lines come first, with the report's own line in the middle, followed by
// the name and the formatted CPF.
LayoutRelatorio::Cabecalho TfrImpressaoDeclaracao::cabecalho(const IdDeclaracao& id, const QString& relatorio)
{
    return LayoutRelatorio::Cabecalho{
        {QStringLiteral("IMPOSTO DE RENDA - PESSOA FÍSICA"), relatorio,
            QStringLiteral("EXERCÍCIO 2003 - ANO-CALENDÁRIO 2002")},
        id.getNome(), id.getCPFFormatado()};
}

void TfrImpressaoDeclaracao::imprimir(const IdDeclaracao& id, const SrVisible* selecao)
{
    // With a null selection, the flags of a default-constructed SrVisible decide which sections
    // print.
    const SrVisible s = selecao ? *selecao : SrVisible();
    // The declaration is fetched once and passed to the sections that need its totals or its
    // cadastros.
    Declaracao& d = fachada_.recuperarDeclaracao(id);
    const bool completa = id.isCompleta();
    LayoutRelatorio l(saida_, cabecalho(id, completa ? QStringLiteral("DECLARAÇÃO DE AJUSTE ANUAL COMPLETA")
                                                     : QStringLiteral("DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA")));
    l.iniciar(nomeDocumento(id));
    if (s.identificacao)
        identificacao(l, id);
    if (s.outrasInformacoes)
        outrasInformacoes(l, id, d);
    // The complete and simplified models have separate flags for their PJ income sections, so one
    // selection can show them differently in each model.
    if (completa) {
        // The holder's table is printed before the dependants' table; both use the same printer
        // and differ only in the dependentes argument.
        if (s.rendPJTitular)
            rendPJ(l, id, false, true);
        if (s.rendPJDependentes)
            rendPJ(l, id, true, true);
        if (s.rendPFExterior)
            rendPFExterior(l, id);
        if (s.isentos)
            isentos(l, id, d);
        if (s.exclusivos)
            exclusivos(l, id, d);
        if (s.impostoPago)
            impostoPago(l, d);
        if (s.dependentes)
            dependentes(l, id, d);
        if (s.pagamentos)
            pagamentos(l, id);
    } else {
        if (s.rendPJTitularSimples)
            rendPJ(l, id, false, false);
        if (s.rendPJDependentesSimples)
            rendPJ(l, id, true, false);
        if (s.demaisRendimentos)
            demaisRendimentos(l, id);
    }
    // From here on the sections are shared by both models, except transportes, which only the
    // simplified model prints.
    if (s.bens)
        bens(l, id);
    if (s.dividas)
        dividas(l, id);
    if (s.conjuge)
        conjuge(l, id);
    if (s.inventariante)
        inventariante(l, id);
    if (!completa && s.transportes)
        transportes(l, id);
    // The summary flag is chosen by model: s.resumo for complete and s.resumoSimples for
    // simplified.
    if (completa ? s.resumo : s.resumoSimples)
        resumo(l, id);
    // terminar has to come after the last section, because the document was opened with iniciar
    // before the first one.
    l.terminar();
}

QString TfrImpressaoDeclaracao::naturezaOcupacao(const QString& codigo)
{
    // A blank code returns an empty string without loading the table.
    if (codigo.trimmed().isEmpty())
        return QString();
    // The table is loaded into the cache on the first non-blank code. If the facade's table yields
    // no elements, the hash stays empty and the load repeats on each later call.
    if (naturezas_.isEmpty()) {
        const auto tabela = fachada_.recuperarNaturezaOcupacao();
        // proximo is read until it returns null. A code that appears twice keeps the description
        // inserted last.
        while (const ElementoTabela* e = tabela->proximo())
            naturezas_.insert(e->getCodigo(), e->getDescricao());
    }
    const QString descricao = naturezas_.value(codigo);
    // A code missing from the table prints alone; a code that is found prints as the code, " - "
    // and its description.
    return descricao.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + descricao;
}

void TfrImpressaoDeclaracao::identificacao(LayoutRelatorio& l, const IdDeclaracao& id)
{
    const Contribuinte& c = fachada_.recuperarContribuinte(id);
    const Endereco& e = c.getEndereco();
    l.secao(QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"));
    l.campos({{QStringLiteral("Nome:"), id.getNome()}, {QStringLiteral("CPF:"), id.getCPFFormatado()}});
    l.campos({{QStringLiteral("Data de nascimento:"), data(c.getDataNascimento())},
        {QStringLiteral("Título eleitoral:"), c.getTituloEleitoral()}});
    l.campos({{QStringLiteral("Natureza da ocupação:"), naturezaOcupacao(c.getNaturezaOcupacao().getCodigo())},
        {QStringLiteral("Ocupação principal:"), c.getOcupacaoPrincipal().getCodigo()}});
    l.campos({{QStringLiteral("Endereço:"), e.getLogradouro()}, {QStringLiteral("Número:"), e.getNumero()}});
    l.campos({{QStringLiteral("Complemento:"), e.getComplemento()}, {QStringLiteral("Bairro/Distrito:"), e.getBairro()}});
    // Only a domestic CEP of exactly eight characters gets a hyphen, e.g. "70000000" becomes
    // "70000-000". A foreign CEP, or one of any other length, prints as stored.
    const QString cep = !e.isExterior() && e.getCEP().size() == 8 ? e.getCEP().left(5) + u'-' + e.getCEP().mid(5)
                                                                   : e.getCEP();
    l.campos({{QStringLiteral("CEP:"), cep}, {QStringLiteral("Município:"), e.getCidade()}});
    // A foreign address shows its exterior code where a domestic one shows the UF, so the row
    // keeps the same two-field shape.
    l.campos({e.isExterior() ? qMakePair(QStringLiteral("Cód.EX:"), e.getCodigoExterior())
                             : qMakePair(QStringLiteral("UF:"), e.getUF().getCodigo()),
        {QStringLiteral("Telefone:"), telefone(e.getDDDFone(), e.getNumeroFone())}});
    l.campos({{QStringLiteral("Fax:"), telefone(e.getDDDFax(), e.getNumeroFax())},
        {QStringLiteral("E-mail:"), e.getEmail()}});
    // This spouse CPF comes from the Contribuinte record; the INFORMAÇÕES DO CÔNJUGE section reads
    // its own Conjuge record.
    l.campos({{QStringLiteral("CPF do cônjuge:"), c.getConjuge().getCPFFormatado()}});
}

void TfrImpressaoDeclaracao::outrasInformacoes(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d)
{
    l.secao(QStringLiteral("OUTRAS INFORMAÇÕES OBRIGATÓRIAS"));
    // These yes/no answers print blank when the flag is neither Sim nor Não (see simNao).
    l.linhaValor(QStringLiteral("O endereço atual é diferente do constante na sua última declaração?"),
        simNao(d.getMudancaEndereco()));
    l.linhaValor(QStringLiteral("Esta declaração é retificadora?"), simNao(id.getRetificadora()));
    l.linhaValor(QStringLiteral("Esta declaração é em conjunto?"), simNao(d.getDeclaracaoConjunta()));
    // The previous receipt number is shown only when the rectifying flag is exactly kFlagSim.
    if (id.getRetificadora() == kFlagSim)
        l.linhaValor(QStringLiteral("Nº do recibo da declaração anterior"), d.getNumeroReciboDeclaracaoAnterior());
}

// dependentes chooses the facade collection and adds a leading CPF column. completa adds the
// previdência and 13º columns.
void TfrImpressaoDeclaracao::rendPJ(LayoutRelatorio& l, const IdDeclaracao& id, bool dependentes, bool completa)
{
    l.secao(dependentes ? QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES")
                        : QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"));
    const auto colecao = dependentes ? fachada_.recuperarRendPJDependentes(id) : fachada_.recuperarRendPJTitular(id);
    // A null collection and an empty one both print only the section title and semInformacoes.
    if (!colecao || colecao->quantidade() == 0) {
        l.semInformacoes();
        return;
    }
    l.valoresEmReais();
    // Columns, data cells and total cells are built in the same conditional order. Adding a column
    // means adding it in all three places, or the cells shift under the wrong headers.
    QList<Coluna> colunas;
    if (dependentes)
        colunas << Coluna{QStringLiteral("CPF DO DEPENDENTE"), 1.1};
    colunas << Coluna{QStringLiteral("CNPJ/CPF DA FONTE PAGADORA"), 1.3}
            << Coluna{QStringLiteral("NOME DA FONTE PAGADORA"), 2.2}
            << Coluna{QStringLiteral("RENDIMENTOS RECEBIDOS"), 1.1, kDireita};
    if (completa)
        colunas << Coluna{QStringLiteral("CONTRIB. PREVID. OFICIAL"), 1.1, kDireita};
    colunas << Coluna{QStringLiteral("IMPOSTO RETIDO NA FONTE"), 1.1, kDireita};
    if (completa)
        colunas << Coluna{QStringLiteral("13º SALÁRIO"), 1.0, kDireita};
    l.iniciarTabela(colunas);
    // All four sums build up in every case, but previdência and decimo are printed only when
    // completa is true.
    double rendimentos = 0, previdencia = 0, imposto = 0, decimo = 0;
    for (const RendPJ* r : colecao->itens()) {
        QStringList celulas;
        if (dependentes)
            celulas << Formatador::formataCPF(r->getCpfBeneficiario());
        celulas << r->getCGCCPFFormatado() << r->getNomeFontePagadora() << valor(r->getRedimentoPJ());
        if (completa)
            celulas << valor(r->getPrevidenciaOficial());
        celulas << valor(r->getImpostoRetidoFonte());
        if (completa)
            celulas << valor(r->getDecimoTerceiro());
        l.linhaTabela(celulas);
        rendimentos += r->getRedimentoPJ();
        previdencia += r->getPrevidenciaOficial();
        imposto += r->getImpostoRetidoFonte();
        decimo += r->getDecimoTerceiro();
    }
    QStringList total;
    // A blank cell under the dependant CPF column keeps TOTAL under the payer CNPJ/CPF column.
    if (dependentes)
        total << QString();
    // TOTAL sits under the CNPJ/CPF column and a blank under the payer name, so the sums line up
    // with the amount columns.
    total << QStringLiteral("TOTAL") << QString() << valor(rendimentos);
    if (completa)
        total << valor(previdencia);
    total << valor(imposto);
    if (completa)
        total << valor(decimo);
    l.linhaTabela(total, true);
    l.terminarTabela();
}

// The table always has twelve month rows and a total row, even when nothing was declared.
void TfrImpressaoDeclaracao::rendPFExterior(LayoutRelatorio& l, const IdDeclaracao& id)
{
    l.secao(QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR"));
    l.valoresEmReais();
    const auto meses = fachada_.recuperarRendimentosPFExterior(id);
    l.iniciarTabela({Coluna{QStringLiteral("MÊS"), 1.1}, Coluna{QStringLiteral("PESSOA FÍSICA"), 1, kDireita},
        Coluna{QStringLiteral("EXTERIOR"), 1, kDireita}, Coluna{QStringLiteral("PREVID. OFICIAL"), 1, kDireita},
        Coluna{QStringLiteral("DEPENDENTES"), 1, kDireita}, Coluna{QStringLiteral("PENSÃO ALIMENTÍCIA"), 1, kDireita},
        Coluna{QStringLiteral("LIVRO CAIXA"), 1, kDireita}, Coluna{QStringLiteral("CARNÊ-LEÃO"), 1, kDireita}});
    // t holds one running total per amount column, in the same order as v and as the seven columns
    // after MÊS.
    double t[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int mes = 1; mes <= 12; ++mes) {
        // A missing collection or a missing month yields zeros, e.g. with meses null every row and
        // the total print as zero.
        const RendimentoPFExterior* m = meses ? meses->getMes(mes) : nullptr;
        const double v[7] = {m ? m->getRendPF() : 0, m ? m->getRendExterior() : 0, m ? m->getPrevidenciaOficial() : 0,
            m ? m->getDeducaoDependentes() : 0, m ? m->getPensaoAlimenticia() : 0, m ? m->getLivroCaixa() : 0,
            m ? m->getCarneLince() : 0};
        QStringList celulas{LayoutRelatorio::nomeMes(mes)};
        for (int i = 0; i < 7; ++i) {
            celulas << valor(v[i]);
            t[i] += v[i];
        }
        l.linhaTabela(celulas);
    }
    QStringList total{QStringLiteral("TOTAL")};
    for (double v : t)
        total << valor(v);
    l.linhaTabela(total, true);
    l.terminarTabela();
}

// The isento lines add the declaration's own fields to totals from the demonstratives. When
// cadastros has no demonstratives, those parts count as 0.
void TfrImpressaoDeclaracao::isentos(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d)
{
    using R = RendIsentosNaoTributaveis;
    const R& r = fachada_.recuperarRendIsentosNaoTributaveis(id);
    ITotaisDemonstrativos* t = d.getCadastros().demonstrativos;
    l.secao(QStringLiteral("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"));
    l.valoresEmReais();
    l.linhaValor(R::kCampoLucros, r.getIsentoLucros());
    l.linhaValor(R::kCampoIndenizacao.trimmed(), r.getIsentoIndenizacao());
    l.linhaValor(R::kCampoPeculio, r.getIsentoPeculio());
    l.linhaValor(R::kCampoAposentadoria, r.getIsentoAposentadoria());
    l.linhaValor(R::kCampoPoupanca, r.getIsentoPoupanca());
    l.linhaValor(R::kCampoPensao, r.getIsentoPensao());
    l.linhaValor(R::kCampoPatrimonio, r.getIsentoPatrimonio());
    const QString outros = r.getIsentoDescricao().trimmed();
    // A non-empty description is appended to the Outros label after a colon.
    l.linhaValor(outros.isEmpty() ? R::kCampoOutros : R::kCampoOutros + QStringLiteral(": ") + outros,
        r.getIsentoOutros());
    // Each aviso line is the declared field plus its demonstrative share, e.g. a declared 100 and
    // a demonstrative 50 print 150.
    l.linhaValor(R::kCampoUnico, r.getAvisoUnico() + (t ? t->ganhosCapitalUnicoImovel(id) : 0));
    l.linhaValor(R::kCampoMoeda, r.getAvisoMoeda() + (t ? t->variacaoCambialIsento(id) : 0));
    l.linhaValor(R::kCampoPequeno, r.getAvisoPequeno() + (t ? t->ganhosCapitalPequenoValor(id) : 0));
    l.linhaValor(R::kCampoAvisoOutros, r.getAvisoOutros() + (t ? t->ganhosCapitalReducao(id) : 0));
    // The rural exempt share is the holder's and the dependants' amounts added together, or 0
    // without demonstratives.
    l.linhaValor(QStringLiteral("Parcela isenta correspondente à atividade rural"),
        t ? t->isentoAtividadeRuralTitular(id) + t->isentoAtividadeRuralDependentes(id) : 0);
    linhasDependentes(l, R::kCampoDependentes, r.getLucrosDependentes());
    // The TOTAL is the declaration's own total, not a sum of the lines printed above.
    l.linhaValor(QStringLiteral("TOTAL"), d.getTotalIsentos(), true);
}

void TfrImpressaoDeclaracao::exclusivos(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d)
{
    using R = RendTribExclusiva;
    const R& r = fachada_.recuperarRendTribExclusiva(id);
    ITotaisDemonstrativos* t = d.getCadastros().demonstrativos;
    l.secao(QStringLiteral("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA"));
    l.valoresEmReais();
    // The 13º lines are the facade's totals over the PJ income, with false for the holder and true
    // for the dependants.
    l.linhaValor(QStringLiteral("13º salário"), fachada_.totalDecimoTerceiroRendPJ(id, false));
    l.linhaValor(QStringLiteral("13º salário recebido pelos dependentes"), fachada_.totalDecimoTerceiroRendPJ(id, true));
    l.linhaValor(QStringLiteral("Ganhos de capital"), t ? t->ganhosCapitalExclusivo(id) : 0);
    l.linhaValor(QStringLiteral("Ganhos de capital em moeda estrangeira - bens, direitos e aplicações financeiras"),
        t ? t->variacaoCambialExclusivoBens(id) : 0);
    l.linhaValor(QStringLiteral("Ganhos de capital em moeda estrangeira - moeda em espécie"),
        t ? t->variacaoCambialExclusivoEspecie(id) : 0);
    l.linhaValor(QStringLiteral("Ganhos líquidos em renda variável"), t ? t->rendaVariavelGanhosLiquidos(id) : 0);
    l.linhaValor(R::kCampoAplicacoes, r.getRendAplicacoesFinanceiras());
    const QString outros = r.getDescricaoOutros().trimmed();
    // Here the description is appended after a space, not after the colon that isentos uses.
    l.linhaValor(outros.isEmpty() ? R::kCampoOutros : R::kCampoOutros + u' ' + outros, r.getOutros());
    linhasDependentes(l, R::kCampoDependentes, r.getRendimentosDependentes());
    l.linhaValor(QStringLiteral("TOTAL"), d.getTotalExclusivos(), true);
}

void TfrImpressaoDeclaracao::impostoPago(LayoutRelatorio& l, const Declaracao& d)
{
    // The complementary, foreign-paid and carnê-leão amounts exist only on DeclaracaoCompleta. For
    // any other declaration they print 0, while the withheld lines and the total still come from
    // the base class.
    const auto* c = dynamic_cast<const DeclaracaoCompleta*>(&d);
    l.secao(QStringLiteral("IMPOSTO PAGO"));
    l.valoresEmReais();
    l.linhaValor(QStringLiteral("01. Imposto Complementar"), c ? c->getImpostoComplementar() : 0);
    l.linhaValor(QStringLiteral("02. Imposto Pago no Exterior"), c ? c->getImpostoPagoExterior() : 0);
    l.linhaValor(QStringLiteral("Imposto retido na fonte do titular"), d.getImpostoRetidoTitular());
    l.linhaValor(QStringLiteral("Imposto retido na fonte dos dependentes"), d.getImpostoRetidoDependentes());
    l.linhaValor(QStringLiteral("Carnê-Leão"), c ? c->getCarneLince() : 0);
    l.linhaValor(QStringLiteral("TOTAL DO IMPOSTO PAGO"), d.getTotalImpostoPago(), true);
}

void TfrImpressaoDeclaracao::dependentes(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d)
{
    l.secao(QStringLiteral("DEPENDENTES"));
    // The facade returns the dependants in kOrdemAtual order, and the table rows follow that
    // order.
    const auto colecao = fachada_.recuperarDependentes(id, kOrdemAtual);
    if (!colecao || colecao->quantidade() == 0) {
        l.semInformacoes();
        return;
    }
    l.iniciarTabela({Coluna{QStringLiteral("CÓDIGO"), 0.7}, Coluna{QStringLiteral("NOME"), 3.5},
        Coluna{QStringLiteral("CPF"), 1.3}, Coluna{QStringLiteral("DATA DE NASCIMENTO"), 1.2}});
    for (const Dependente* dep : colecao->itens())
        l.linhaTabela({dep->getCodigo(), dep->getNome(), Formatador::formataCPF(dep->getCPF()),
            data(dep->getDataNascimento())});
    l.terminarTabela();
    // The counts and the deduction are printed only when the declaration is a DeclaracaoCompleta;
    // otherwise the section ends with the table.
    if (const auto* c = dynamic_cast<const DeclaracaoCompleta*>(&d)) {
        l.linhaValor(QStringLiteral("Quantidade de dependentes com despesa de instrução"),
            QString::number(c->getQtdeDependentesInstrucao()));
        l.linhaValor(QStringLiteral("Quantidade de alimentandos"), QString::number(c->getQtdeAlimentandosInstrucao()));
        l.linhaValor(QStringLiteral("Dedução com dependentes"), c->getDeducaoDependentes(), true);
    }
}

void TfrImpressaoDeclaracao::pagamentos(LayoutRelatorio& l, const IdDeclaracao& id)
{
    l.secao(QStringLiteral("PAGAMENTOS E DOAÇÕES EFETUADOS"));
    const auto colecao = fachada_.recuperarPagamentos(id, kOrdemAtual);
    if (!colecao || colecao->quantidade() == 0) {
        l.semInformacoes();
        return;
    }
    l.valoresEmReais();
    l.iniciarTabela({Coluna{QStringLiteral("CÓDIGO"), 0.7}, Coluna{QStringLiteral("NOME DO BENEFICIÁRIO"), 3},
        Coluna{QStringLiteral("CPF/CNPJ DO BENEFICIÁRIO"), 1.6}, Coluna{QStringLiteral("VALOR PAGO"), 1.2, kDireita},
        Coluna{QStringLiteral("PARCELA NÃO DEDUTÍVEL/REEMBOLSADA"), 1.4, kDireita}});
    double pago = 0, naoDedutivel = 0;
    for (const Pagamento* p : colecao->itens()) {
        // The beneficiary number goes through formataNI, not formataCPF, because this column holds
        // either a CPF or a CNPJ.
        l.linhaTabela({p->getCodigo(), p->getNome(), Formatador::formataNI(p->getNIBeneficiario()),
            valor(p->getValorPago()), valor(p->getValorDedutivel())});
        pago += p->getValorPago();
        naoDedutivel += p->getValorDedutivel();
    }
    // TOTAL sits under the beneficiary-name column, and the code and CPF/CNPJ cells stay blank.
    l.linhaTabela({QString(), QStringLiteral("TOTAL"), QString(), valor(pago), valor(naoDedutivel)}, true);
    l.terminarTabela();
}

void TfrImpressaoDeclaracao::bens(LayoutRelatorio& l, const IdDeclaracao& id)
{
    l.secao(QStringLiteral("DECLARAÇÃO DE BENS E DIREITOS"));
    const auto colecao = fachada_.recuperarBens(id, kOrdemAtual);
    if (!colecao || colecao->quantidade() == 0) {
        l.semInformacoes();
        return;
    }
    l.valoresEmReais();
    l.iniciarTabela({Coluna{QStringLiteral("CÓDIGO"), 0.6}, Coluna{QStringLiteral("DISCRIMINAÇÃO"), 5},
        Coluna{QStringLiteral("SITUAÇÃO EM 31/12/2001"), 1.2, kDireita},
        Coluna{QStringLiteral("SITUAÇÃO EM 31/12/2002"), 1.2, kDireita}});
    double anterior = 0, atual = 0;
    for (const Bem* b : colecao->itens()) {
        QString discriminacao = b->getDiscriminacao();
        // A localizacao of 1 marks an asset abroad. Its country code is zero-padded to three
        // digits, e.g. code 45 prints as "(Exterior - país 045)".
        if (b->getLocalizacao() == 1)
            discriminacao += QStringLiteral(" (Exterior - país %1)").arg(b->getCodigoPais(), 3, 10, QChar(u'0'));
        l.linhaTabela({b->getCodigo(), discriminacao, valor(b->getValorAnoAnterior()), valor(b->getValorAnoAtual())});
        anterior += b->getValorAnoAnterior();
        atual += b->getValorAnoAtual();
    }
    l.linhaTabela({QString(), QStringLiteral("TOTAL"), valor(anterior), valor(atual)}, true);
    l.terminarTabela();
}

// Same columns and totals as bens, without the foreign-country suffix.
void TfrImpressaoDeclaracao::dividas(LayoutRelatorio& l, const IdDeclaracao& id)
{
    l.secao(QStringLiteral("DÍVIDAS E ÔNUS REAIS"));
    const auto colecao = fachada_.recuperarDividas(id, kOrdemAtual);
    if (!colecao || colecao->quantidade() == 0) {
        l.semInformacoes();
        return;
    }
    l.valoresEmReais();
    l.iniciarTabela({Coluna{QStringLiteral("CÓDIGO"), 0.6}, Coluna{QStringLiteral("DISCRIMINAÇÃO"), 5},
        Coluna{QStringLiteral("SITUAÇÃO EM 31/12/2001"), 1.2, kDireita},
        Coluna{QStringLiteral("SITUAÇÃO EM 31/12/2002"), 1.2, kDireita}});
    double anterior = 0, atual = 0;
    for (const Divida* d : colecao->itens()) {
        l.linhaTabela({d->getCodigo(), d->getDiscriminacao(), valor(d->getValorAnoAnterior()),
            valor(d->getValorAnoAtual())});
        anterior += d->getValorAnoAnterior();
        atual += d->getValorAnoAtual();
    }
    l.linhaTabela({QString(), QStringLiteral("TOTAL"), valor(anterior), valor(atual)}, true);
    l.terminarTabela();
}

void TfrImpressaoDeclaracao::conjuge(LayoutRelatorio& l, const IdDeclaracao& id)
{
    const Conjuge& c = fachada_.recuperarConjuge(id);
    l.secao(QStringLiteral("INFORMAÇÕES DO CÔNJUGE"));
    // The section counts as empty only when the CPF is blank and all five amounts are exactly
    // zero. Any non-zero amount prints the section, even with a blank CPF.
    const bool semConjuge = c.getCPF().trimmed().isEmpty() && c.getBaseCalculo() == 0 && c.getImpostoRetidoFonte() == 0
        && c.getCarneLince() == 0 && c.getRendIsentos() == 0 && c.getRendTribExclusiva() == 0;
    if (semConjuge) {
        l.semInformacoes();
        return;
    }
    l.valoresEmReais();
    l.campos({{QStringLiteral("CPF do cônjuge:"), c.getCPFFormatado()}});
    // A simplified spouse shows base, withheld tax and carnê-lince. Otherwise the withheld field
    // is shown under the total-paid label and carnê-lince is not printed.
    if (c.getEhSimplificada() == kFlagSim) {
        l.linhaValor(QStringLiteral("Base de cálculo do imposto devido"), c.getBaseCalculo());
        l.linhaValor(QStringLiteral("Imposto retido na fonte"), c.getImpostoRetidoFonte());
        l.linhaValor(QStringLiteral("Carnê-lince e imposto complementar"), c.getCarneLince());
    } else {
        l.linhaValor(QStringLiteral("Base de cálculo"), c.getBaseCalculo());
        l.linhaValor(QStringLiteral("Total do imposto pago"), c.getImpostoRetidoFonte());
    }
    l.linhaValor(QStringLiteral("Rendimentos isentos e não-tributáveis"), c.getRendIsentos());
    l.linhaValor(QStringLiteral("Rendimentos sujeitos à tributação exclusiva/definitiva"), c.getRendTribExclusiva());
    // The result is the Conjuge's own total, not a sum of the lines above.
    l.linhaValor(QStringLiteral("RESULTADO"), c.getTotalConjuge(), true);
}

void TfrImpressaoDeclaracao::inventariante(LayoutRelatorio& l, const IdDeclaracao& id)
{
    const Inventariante& i = fachada_.recuperarInventariante(id);
    l.secao(QStringLiteral("INVENTARIANTE"));
    // The section counts as empty only when CPF, name and address are all blank after trimming.
    if (i.getCPFInventariante().trimmed().isEmpty() && i.getNomeInventariante().trimmed().isEmpty()
        && i.getEndInventariante().trimmed().isEmpty()) {
        l.semInformacoes();
        return;
    }
    l.campos({{QStringLiteral("CPF:"), Formatador::formataCPF(i.getCPFInventariante())},
        {QStringLiteral("Nome:"), i.getNomeInventariante()}});
    l.campos({{QStringLiteral("Endereço:"), i.getEndInventariante()}});
}

// The simplified model's single fields are printed here, not the complete model's per-source
// sections.
void TfrImpressaoDeclaracao::demaisRendimentos(LayoutRelatorio& l, const IdDeclaracao& id)
{
    const RendImpostoPago& r = fachada_.recuperarRendImpostoPago(id);
    l.secao(QStringLiteral("DEMAIS RENDIMENTOS E IMPOSTO PAGO"));
    l.valoresEmReais();
    l.linhaValor(QStringLiteral("Rendimentos tributáveis recebidos de pessoas físicas e do exterior"),
        r.getRendTribPFImpPago());
    l.linhaValor(QStringLiteral("Carnê-lince e imposto complementar"), r.getImpComplementarPFImpPago());
    l.linhaValor(QStringLiteral("Rendimentos isentos e não-tributáveis"), r.getRendTribIsenNTribPFImpPago());
    l.linhaValor(QStringLiteral("Rendimentos sujeitos à tributação exclusiva/definitiva"), r.getRendTribExclPFImpPago());
    l.linhaValor(QStringLiteral("13º salário do titular"), r.getRendTribExcl13Titular());
    l.linhaValor(QStringLiteral("13º salário recebido pelos dependentes"), r.getRendTribExcl13Dependentes());
    // Each dependants' list prints its subsection only when it has lines (see linhasDependentes).
    linhasDependentes(l, RendImpostoPago::kCampoIsentosDependentes, r.getIsentosDependentes());
    linhasDependentes(l, RendImpostoPago::kCampoExclusivosDependentes, r.getExclusivosDependentes());
}

void TfrImpressaoDeclaracao::transportes(LayoutRelatorio& l, const IdDeclaracao& id)
{
    // The CalculosTransporte is built from the identifier that the facade looks up again by
    // numeric id. The getters below are read only after preencherTransportes has filled it.
    CalculosTransporte t(fachada_.obterIdDeclaracao(id.getIdDeclaracao()));
    fachada_.preencherTransportes(t);
    l.secao(QStringLiteral("TRANSPORTES"));
    l.valoresEmReais();
    l.linhaValor(QStringLiteral("01. Resultado tributável da atividade rural"), t.getResultadoAtividadeRural());
    l.linhaValor(QStringLiteral("02. Parcela isenta da atividade rural"), t.getIsentoAtividadeRural());
    l.linhaValor(QStringLiteral("03. Parcela isenta dos ganhos de capital"), t.getIsentoGanhosCapital());
    l.linhaValor(QStringLiteral("04. Parcela isenta dos ganhos em moeda estrangeira"), t.getIsentoMoedaEstrangeira());
    // The subtotals come from t itself, not from adding the printed lines here.
    l.linhaValor(QStringLiteral("Subtotal - rendimentos isentos e não-tributáveis"), t.getSubtotalIsentos(), true);
    l.linhaValor(QStringLiteral("05. Ganhos de capital na alienação de bens e direitos"), t.getGanhosCapital());
    l.linhaValor(QStringLiteral("06. Ganhos em moeda estrangeira - bens, direitos e aplicações financeiras"),
        t.getMoedaEstrangeiraBens());
    l.linhaValor(QStringLiteral("07. Ganhos em moeda estrangeira - moeda em espécie"), t.getMoedaEstrangeiraEspecie());
    l.linhaValor(QStringLiteral("08. Ganhos líquidos em renda variável"), t.getRendaVariavel());
    l.linhaValor(QStringLiteral("Subtotal - rendimentos sujeitos à tributação exclusiva/definitiva"),
        t.getSubtotalExclusivos(), true);
}

void TfrImpressaoDeclaracao::resumo(LayoutRelatorio& l, const IdDeclaracao& id)
{
    l.secao(QStringLiteral("RESUMO"));
    l.valoresEmReais();
    // With no callback the section prints only its title and the reais note.
    const QList<LinhaResumo> linhas = resumo_ ? resumo_(id) : QList<LinhaResumo>();
    QString secaoAtual;
    bool primeira = true;
    for (const LinhaResumo& linha : linhas) {
        // A subsection title is printed each time secao changes between consecutive lines, so
        // lines need to arrive grouped; a section split by another one would appear twice.
        // primeira makes the first line open a subsection even when its secao is empty and so
        // equals the initial secaoAtual.
        if (primeira || linha.secao != secaoAtual) {
            l.subsecao(linha.secao);
            secaoAtual = linha.secao;
            primeira = false;
        }
        // Count lines are rounded and shown as integers, e.g. 2.6 prints "3"; all other lines
        // print as amounts.
        if (linha.contagem)
            l.linhaValor(linha.legenda, QString::number(qRound(linha.valor)));
        else
            l.linhaValor(linha.legenda, linha.valor);
    }
}
