/*
 * Holds a whole declaration as plain copies: its general data, the taxpayer, the fichas and lists,
 * rural activity in Brazil and abroad, and the capital-gains and exchange-variation
 * demonstratives. recuperar fills one from the facade, copying each list item by value in
 * inclusion order and taking the full-model or simplified-model fichas as the identity says.
 * gravar writes it back under an identity numbered by the CPF: general data first, then each list
 * loaded, filled and saved. It then writes the rural sides and, only when they hold something, the
 * demonstratives, and closes the declaration at the end. The constructors create the month and
 * species tables in full, so reading and writing only overwrite the entries matched by number.
 */
#include "ConteudoDeclaracao.h"

#include "IFachadaVAXO.h"

#include "model/CadastroAtividadeRural.h"
#include "model/CadastroBensAR.h"
#include "model/CadastroDividasAR.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroIdentificacaoAR.h"
#include "model/CadastroRebanhoAR.h"
#include "model/CadastroReceitasDespesasAR.h"
#include "model/CadastroReceitasDespesasExteriorAR.h"
#include "model/CadastroResultadoAR.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoBemGanhoCapital.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoBensAR.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/ColecaoDividasAR.h"
#include "model/ColecaoIdentificacaoAR.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRebanhoAR.h"
#include "model/ColecaoReceitasDespesasAR.h"
#include "model/ColecaoReceitasDespesasExteriorAR.h"
#include "model/ColecaoRendPJ.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/ColecaoVariacaoCambial.h"
#include "model/DeclaracaoCompleta.h"
#include "model/IRepositorioLista.h"

namespace {

// The items of a collection of the register, copied in its order.
template <class Item, class Colecao>
std::vector<Item> copiar(const Colecao& colecao)
{
    // Reserves room for quantidade() items, then copies each pointed item, so the result no longer
    // depends on the facade's collection.
    std::vector<Item> itens;
    itens.reserve(static_cast<std::size_t>(colecao.quantidade()));
    for (const auto* item : colecao.itens())
        itens.push_back(*item);
    return itens;
}

template <class Item>
std::vector<Item> copiarVariacoes(const ColecaoVariacaoCambial& colecao)
{
    std::vector<Item> itens;
    // itensComo yields only the items of the requested kind, so each of the four lists is filtered
    // from the one collection.
    for (const Item* item : colecao.itensComo<Item>())
        itens.push_back(*item);
    return itens;
}

template <class Item>
std::vector<std::unique_ptr<Item>> possuidos(const std::vector<Item>& itens)
{
    // Makes fresh owned copies for a call that takes ownership, while the snapshot keeps its own.
    std::vector<std::unique_ptr<Item>> lista;
    lista.reserve(itens.size());
    for (const Item& item : itens)
        lista.push_back(std::make_unique<Item>(item));
    return lista;
}

bool iguais(const TransportesGanhoCapital& a, const TransportesGanhoCapital& b)
{
    // The five totals are compared exactly. A single differing total makes the demonstrative count
    // as present.
    return a.getTotalExclusivo() == b.getTotalExclusivo() && a.getTotalPequenoValor() == b.getTotalPequenoValor()
        && a.getTotalUnicoImovel() == b.getTotalUnicoImovel() && a.getTotalReducao() == b.getTotalReducao()
        && a.getTotalImpostoPago() == b.getTotalImpostoPago();
}

bool iguais(const TransportesVariacaoCambial& a, const TransportesVariacaoCambial& b)
{
    return a.getIsentoBens() == b.getIsentoBens() && a.getImpostoBens() == b.getImpostoBens()
        && a.getExclusivoBens() == b.getExclusivoBens() && a.getImpostoEspecie() == b.getImpostoEspecie()
        && a.getExclusivoEspecie() == b.getExclusivoEspecie();
}

void recuperarLado(CadastroAtividadeRural& rural, const IdDeclaracao& id, ConteudoDeclaracao::LadoRural& lado)
{
    // Brazil keeps monthly receipts and expenses, abroad a list per country. The list the side
    // does not use stays as the constructor left it.
    lado.imoveis = copiar<IdentificacaoAR>(*rural.identificacao().recuperar(id, lado.lado, kOrdemInclusao));
    lado.rebanhos = rural.rebanho().recuperar(id, lado.lado).getRebanhos();
    lado.bens = copiar<BemAR>(*rural.bens().recuperar(id, lado.lado, kOrdemInclusao));
    lado.dividas = copiar<DividaAR>(*rural.dividas().recuperar(id, lado.lado, kOrdemInclusao));
    if (lado.lado == LadoAR::kBrasil)
        lado.meses = rural.receitasDespesas().getMeses(id).getMeses();
    else
        lado.paises = copiar<ReceitaDespesaExteriorAR>(*rural.receitasDespesasExterior().recuperar(id));
    lado.resultado = rural.resultado().getResultado(id, lado.lado);
}

void gravarLado(CadastroAtividadeRural& rural, const IdDeclaracao& id, const ConteudoDeclaracao::LadoRural& lado)
{
    // Each list is loaded before it is saved, even when nothing goes in.
    rural.identificacao().recuperar(id, lado.lado);
    rural.bens().recuperar(id, lado.lado);
    rural.dividas().recuperar(id, lado.lado);
    for (const IdentificacaoAR& imovel : lado.imoveis)
        rural.identificacao().incluir(id, std::make_unique<IdentificacaoAR>(imovel), lado.lado);
    rural.identificacao().salvar(id, lado.lado);

    // Species are matched by code. A species in the snapshot that the stored collection lacks is
    // dropped, and stored species absent from the snapshot keep their values.
    ColecaoRebanhoAR& rebanhos = rural.rebanho().recuperar(id, lado.lado);
    for (const RebanhoAR& rebanho : lado.rebanhos) {
        if (RebanhoAR* especie = rebanhos.getRebanho(rebanho.getCodigo()))
            *especie = rebanho;
    }
    rural.rebanho().salvar(id, lado.lado);

    for (const BemAR& bem : lado.bens)
        rural.bens().incluir(id, std::make_unique<BemAR>(bem), lado.lado);
    rural.bens().salvar(id, lado.lado);
    for (const DividaAR& divida : lado.dividas)
        rural.dividas().incluir(id, std::make_unique<DividaAR>(divida), lado.lado);
    rural.dividas().salvar(id, lado.lado);

    if (lado.lado == LadoAR::kBrasil) {
        ColecaoReceitasDespesasAR& meses = rural.receitasDespesas().getMeses(id);
        for (const ReceitaDespesaAR& mes : lado.meses) {
            // Months are matched the same way, by month number.
            if (ReceitaDespesaAR* guardado = meses.getMes(mes.getMes()))
                *guardado = mes;
        }
        rural.receitasDespesas().salvar(id);
    } else {
        rural.receitasDespesasExterior().recuperar(id);
        for (const ReceitaDespesaExteriorAR& pais : lado.paises)
            rural.receitasDespesasExterior().incluir(id, std::make_unique<ReceitaDespesaExteriorAR>(pais));
        rural.receitasDespesasExterior().salvar(id);
    }

    // The result is assigned through the reference getResultado returns, then written.
    rural.resultado().getResultado(id, lado.lado) = lado.resultado;
    rural.resultado().gravar(id, lado.lado);
}

} // namespace

ConteudoDeclaracao::LadoRural::LadoRural(int lado)
    : lado(lado)
    , resultado(LadoAR::pais(lado))
{
    // Creates one entry per species code, kEspecies codes from kPrimeiraEspecie, each tied to the
    // side's country. Only Brazil gets the twelve months, numbered 1 to 12.
    for (int codigo = RebanhoAR::kPrimeiraEspecie; codigo < RebanhoAR::kPrimeiraEspecie + RebanhoAR::kEspecies; ++codigo)
        rebanhos.emplace_back(codigo, LadoAR::pais(lado));
    if (lado == LadoAR::kBrasil) {
        for (int mes = 1; mes <= 12; ++mes)
            meses.emplace_back(mes);
    }
}

ConteudoDeclaracao::ConteudoDeclaracao()
    : ruralBrasil(LadoAR::kBrasil)
    , ruralExterior(LadoAR::kExterior)
{
    // Creates months 1 to 12 ahead of time, so recuperar and gravar only copy the months they
    // match.
    for (int mes = 1; mes <= 12; ++mes) {
        rendimentosPF.emplace_back(mes);
        rendaVariavel.emplace_back(mes);
    }
}

ConteudoDeclaracao ConteudoDeclaracao::recuperar(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    ConteudoDeclaracao c;
    const Declaracao& declaracao = fachada.recuperarDeclaracao(id);
    // The declaration's own identity holds the latest answers.
    c.id = *declaracao.getIdDeclaracao();
    const bool completa = c.id.isCompleta();

    c.dados.completa = completa;
    c.dados.declaracaoConjunta = declaracao.getDeclaracaoConjunta();
    c.dados.mudancaEndereco = declaracao.getMudancaEndereco();
    c.dados.numeroQuotas = declaracao.getNumeroQuotas();
    c.dados.numeroReciboDeclaracaoAnterior = declaracao.getNumeroReciboDeclaracaoAnterior();
    c.dados.informacoesBancarias = declaracao.getInformacoesBancarias();
    // Fields that only a full declaration has are read only when the stored object is a
    // DeclaracaoCompleta; otherwise they keep their defaults.
    if (const auto* d = dynamic_cast<const DeclaracaoCompleta*>(&declaracao)) {
        c.dados.qtdeDependentesInstrucao = d->getQtdeDependentesInstrucao();
        c.dados.qtdeAlimentandosInstrucao = d->getQtdeAlimentandosInstrucao();
        c.dados.impostoPagoExterior = d->getImpostoPagoExterior();
        c.dados.impostoComplementar = d->getImpostoComplementar();
    }

    c.contribuinte = fachada.recuperarContribuinte(id);
    c.rendimentosPJ.titular = copiar<RendPJ>(*fachada.recuperarRendPJTitular(id));
    c.rendimentosPJ.dependentes = copiar<RendPJ>(*fachada.recuperarRendPJDependentes(id));
    // A full declaration brings its monthly income from abroad by month number, its exempt and
    // exclusive fichas, its dependants and its payments. A simplified one brings only its tax-paid
    // ficha, and the others stay at their defaults.
    if (completa) {
        const auto meses = fachada.recuperarRendimentosPFExterior(id);
        for (RendimentoPFExterior& mes : c.rendimentosPF) {
            if (const RendimentoPFExterior* guardado = meses->getMes(mes.getMes()))
                mes = *guardado;
        }
        c.isentos = fachada.recuperarRendIsentosNaoTributaveis(id);
        c.exclusivos = fachada.recuperarRendTribExclusiva(id);
        c.dependentes = copiar<Dependente>(*fachada.recuperarDependentes(id, kOrdemInclusao));
        c.pagamentos = copiar<Pagamento>(*fachada.recuperarPagamentos(id, kOrdemInclusao));
    } else {
        c.impostoPago = fachada.recuperarRendImpostoPago(id);
    }
    c.bens = copiar<Bem>(*fachada.recuperarBens(id, kOrdemInclusao));
    c.dividas = copiar<Divida>(*fachada.recuperarDividas(id, kOrdemInclusao));
    c.inventariante = fachada.recuperarInventariante(id);
    c.rendaVariavel = fachada.recuperarRendaVariavel(id).getMeses();

    CadastroAtividadeRural& rural = fachada.atividadeRural();
    recuperarLado(rural, id, c.ruralBrasil);
    recuperarLado(rural, id, c.ruralExterior);

    CadastroGanhosCapital& gc = fachada.ganhosCapital();
    // The demonstratives are copied with their transfer totals whatever their content, so an empty
    // demonstrative gives empty lists and default totals.
    c.ganhosCapital.transportes = gc.getTransportes(id);
    c.ganhosCapital.imoveis = copiar<BemImovelGanhoCapital>(*gc.getBensImoveis(id));
    c.ganhosCapital.moveis = copiar<BemMovelGanhoCapital>(*gc.getBensMoveis(id));
    c.ganhosCapital.participacoes = copiar<BemParticipacaoSocietariaGanhoCapital>(*gc.getBensParticipacoes(id));

    CadastroVariacaoCambial& vc = fachada.variacaoCambial();
    c.variacaoCambial.transportes = vc.getTransportes(id);
    c.variacaoCambial.reais = copiarVariacoes<VariacaoCambialReais>(*vc.getVariacoesReais(id));
    c.variacaoCambial.estrangeiras = copiarVariacoes<VariacaoCambialMEstrangeira>(*vc.getVariacoesMEstrangeira(id));
    c.variacaoCambial.mistas = copiarVariacoes<VariacaoCambialMista>(*vc.getVariacoesMistas(id));
    c.variacaoCambial.especies = copiarVariacoes<Especie>(*vc.getEspecies(id));
    return c;
}

void ConteudoDeclaracao::gravar(IFachadaVAXO& fachada) const
{
    // The identity the saves carry; a declaration taken in was never written
    // for delivery.
    IdDeclaracao atual = id;
    // The identity carries the CPF as its own number and is marked not generated, whatever the
    // snapshot held.
    atual.setIdDeclaracao(atual.getCPF());
    atual.setGerada(false);
    const bool completa = atual.isCompleta();
    // Loads the declaration under that identity before the taxpayer is replaced and saved.
    fachada.recuperarDeclaracao(atual);

    fachada.recuperarContribuinte(atual) = contribuinte;
    fachada.salvarContribuinte(atual);

    // The general data are saved before the fichas, whose documents they share.
    Declaracao& declaracao = fachada.recuperarDeclaracao(atual);
    declaracao.setDeclaracaoConjunta(dados.declaracaoConjunta);
    declaracao.setMudancaEndereco(dados.mudancaEndereco);
    declaracao.setNumeroQuotas(dados.numeroQuotas);
    declaracao.setNumeroReciboDeclaracaoAnterior(dados.numeroReciboDeclaracaoAnterior);
    declaracao.setInformacoesBancarias(dados.informacoesBancarias);
    if (auto* d = dynamic_cast<DeclaracaoCompleta*>(&declaracao)) {
        d->setImpostoPagoExterior(dados.impostoPagoExterior);
        d->setImpostoComplementar(dados.impostoComplementar);
        // The counts of dependants and alimony recipients go through the facade rather than
        // through the declaration object.
        fachada.setQtdeDependentesInstrucao(atual, dados.qtdeDependentesInstrucao);
        fachada.setQtdeAlimentandosInstrucao(atual, dados.qtdeAlimentandosInstrucao);
    }
    fachada.salvarDeclaracao(atual);

    // Each list is loaded before it is saved, even when nothing goes in.
    fachada.recuperarRendPJTitular(atual);
    fachada.recuperarRendPJDependentes(atual);
    fachada.recuperarBens(atual, kOrdemInclusao);
    fachada.recuperarDividas(atual, kOrdemInclusao);
    // The holder's list is written first, then the dependants'; each is saved after its items,
    // even when it received none.
    for (const bool doDependente : {false, true}) {
        for (const RendPJ& item : doDependente ? rendimentosPJ.dependentes : rendimentosPJ.titular)
            fachada.incluirRendPJ(atual, std::make_unique<RendPJ>(item), doDependente);
        fachada.salvarRendPJ(atual, doDependente);
    }
    for (const Bem& bem : bens)
        fachada.incluirBem(atual, std::make_unique<Bem>(bem));
    fachada.salvarBens(atual);
    for (const Divida& divida : dividas)
        fachada.incluirDivida(atual, std::make_unique<Divida>(divida));
    fachada.salvarDividas(atual);
    fachada.recuperarInventariante(atual) = inventariante;
    fachada.salvarInventariante(atual);

    // The fichas of the other model are neither written nor cleared.
    if (completa) {
        const auto meses = fachada.recuperarRendimentosPFExterior(atual);
        for (const RendimentoPFExterior& mes : rendimentosPF) {
            if (RendimentoPFExterior* guardado = meses->getMes(mes.getMes()))
                *guardado = mes;
        }
        fachada.salvarRendimentosPFExterior(atual);
        fachada.recuperarRendIsentosNaoTributaveis(atual) = isentos;
        fachada.salvarRendIsentosNaoTributaveis(atual);
        fachada.recuperarRendTribExclusiva(atual) = exclusivos;
        fachada.salvarRendTribExclusiva(atual);
        fachada.recuperarDependentes(atual, kOrdemInclusao);
        fachada.recuperarPagamentos(atual, kOrdemInclusao);
        for (const Dependente& dependente : dependentes)
            fachada.incluirDependente(atual, std::make_unique<Dependente>(dependente));
        fachada.salvarDependentes(atual);
        for (const Pagamento& pagamento : pagamentos)
            fachada.incluirPagamento(atual, std::make_unique<Pagamento>(pagamento));
        fachada.salvarPagamentos(atual);
    } else {
        fachada.recuperarRendImpostoPago(atual) = impostoPago;
        fachada.salvarRendImpostoPago(atual);
    }

    ColecaoRendaVariavel& meses = fachada.recuperarRendaVariavel(atual);
    for (const RendaVariavel& mes : rendaVariavel) {
        if (RendaVariavel* guardado = meses.getMes(mes.getMes()))
            *guardado = mes;
    }
    fachada.salvarRendaVariavel(atual);

    CadastroAtividadeRural& rural = fachada.atividadeRural();
    gravarLado(rural, atual, ruralBrasil);
    gravarLado(rural, atual, ruralExterior);

    // The imported demonstratives are written only when there is something
    // of them, as their imports write them.
    const DemonstrativoGanhosCapital semGanhos;
    // An untouched default demonstrative gives the baseline. The demonstrative is written when any
    // of its lists has items or any total differs from that baseline.
    if (!ganhosCapital.imoveis.empty() || !ganhosCapital.moveis.empty() || !ganhosCapital.participacoes.empty()
        || !iguais(ganhosCapital.transportes, semGanhos.transportes)) {
        fachada.ganhosCapital().substituirDemonstrativo(atual, ganhosCapital.transportes,
                                                         possuidos(ganhosCapital.imoveis), possuidos(ganhosCapital.moveis),
                                                         possuidos(ganhosCapital.participacoes));
    }
    const DemonstrativoVariacaoCambial semVariacao;
    if (!variacaoCambial.reais.empty() || !variacaoCambial.estrangeiras.empty() || !variacaoCambial.mistas.empty()
        || !variacaoCambial.especies.empty() || !iguais(variacaoCambial.transportes, semVariacao.transportes)) {
        // The exchange-variation demonstrative takes the lists as they are and a pointer to the
        // totals.
        fachada.variacaoCambial().substituirDemonstrativo(atual, &variacaoCambial.transportes, variacaoCambial.reais,
                                                          variacaoCambial.estrangeiras, variacaoCambial.mistas,
                                                          variacaoCambial.especies);
    }
    // Closes the declaration once everything has been saved; the call takes no identity.
    fachada.fecharDeclaracao();
}
