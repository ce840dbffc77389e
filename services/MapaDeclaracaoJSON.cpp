/*
 * Describes the JSON form of a whole declaration as a tree of EsquemaJSON schemas, one per model
 * type. Each schema is a list of fields that pair a key with the model's getter and setter, with a
 * position fixed by the item, or with a nested schema reached through a reference into the parent.
 * Each helper keeps its schema in a function-local static, built on the first call and then shared
 * by every schema that nests it. declaracao() is the root that ImportadorDeclaracaoJSON::ler
 * applies to a document's top object, and documentacao() walks the same root to write Markdown
 * tables. Fichas that belong to one model only are gated by predicates on the identity.
 */
#include "MapaDeclaracaoJSON.h"

#include "model/Conjuge.h"
#include "model/Endereco.h"
#include "model/LadoAR.h"
#include "tables/Validador.h"

#include <limits>

namespace {

using Conteudo = ConteudoDeclaracao;
using DadosGerais = ConteudoDeclaracao::DadosGerais;
using LadoRural = ConteudoDeclaracao::LadoRural;

// The largest int. It is the upper bound for the item numbers, codes and counts below, so no value
// accepted for them goes past what an int holds.
constexpr qint64 kInteiro = std::numeric_limits<int>::max();
// Livestock heads: whole numbers the delivery file holds in ten digits.
constexpr qint64 kCabecas = 9999999999LL;

// The refusal text for a full-model ficha found in a simplified declaration; it is paired with the
// predicate completa in quando.
const QString kSoCompleta = QStringLiteral("ficha do modelo completo; a declaração é do modelo simplificado");
// The refusal text for the simplified-model ficha found in a full declaration; it is paired with
// simplificada.
const QString kSoSimplificada = QStringLiteral("ficha do modelo simplificado; a declaração é do modelo completo");

// A predicate for quando at the root. It reads c.id, which holds the document's values only after
// IdDeclaracao has been read, so the fields that use it are listed after that key.
bool completa(const Conteudo& c)
{
    return c.id.isCompleta();
}

// The exact opposite of completa. It gates the one ficha that only the simplified model has.
bool simplificada(const Conteudo& c)
{
    return !c.id.isCompleta();
}

// --- Identity and general data ---------------------------------------------

const EsquemaJSON<IdDeclaracao>& identidade()
{
    using E = EsquemaJSON<IdDeclaracao>;
    // CPF, Nome and Completa are marked obrigatoria and Retificadora is not. Completa is a JSON
    // boolean here, while Retificadora is an S/N answer and may be left unanswered with an empty
    // text.
    static const E esquema({
        // The identifier is the CPF; both must pass the checks of a new
        // declaration.
        E::texto(QStringLiteral("CPF"), &IdDeclaracao::getCPF,
                 [](IdDeclaracao& id, const QString& cpf) {
                     // setCPF runs first, and both the identifier and the check then take getCPF.
                     // That way they see the CPF as the model stores it, not the raw text.
                     id.setCPF(cpf);
                     // The identifier is the stored CPF. importar checks for an existing
                     // declaration and looks up the result by this identifier, and its refusal
                     // cites the CPF, so at most one declaration is kept per CPF.
                     id.setIdDeclaracao(id.getCPF());
                     // The check comes after storing, so a refused CPF is already in id. The throw
                     // then ends ler, and that half-filled content is never returned.
                     Validador::validarCPF(id.getCPF());
                 })
            .obrigatoria(),
        E::texto(QStringLiteral("Nome"), &IdDeclaracao::getNome,
                 [](IdDeclaracao& id, const QString& nome) {
                     // The name, unlike the CPF, is checked before it is stored, so a refused name
                     // never reaches id.
                     Validador::validarNome(nome);
                     id.setNome(nome);
                 })
            .obrigatoria(),
        E::booleano(QStringLiteral("Completa"), &IdDeclaracao::isCompleta, &IdDeclaracao::setCompleta)
            .obrigatoria()
            .nota(QStringLiteral("true: modelo completo; false: simplificado")),
        E::resposta(QStringLiteral("Retificadora"), &IdDeclaracao::getRetificadora, &IdDeclaracao::setRetificadora)
            .nota(QStringLiteral("\"Esta declaração é retificadora?\"")),
    });
    return esquema;
}

const EsquemaJSON<ElementoTabela>& elementoTabela()
{
    using E = EsquemaJSON<ElementoTabela>;
    // A code and its description, both optional texts. One schema serves UF, NaturezaOcupacao and
    // OcupacaoPrincipal, and each fills the ElementoTabela its parent hands out by reference.
    static const E esquema({
        E::texto(QStringLiteral("Codigo"), &ElementoTabela::getCodigo, &ElementoTabela::setCodigo),
        E::texto(QStringLiteral("Descricao"), &ElementoTabela::getDescricao, &ElementoTabela::setDescricao),
    });
    return esquema;
}

const EsquemaJSON<InformacoesBancarias>& informacoesBancarias()
{
    using E = EsquemaJSON<InformacoesBancarias>;
    using I = InformacoesBancarias;
    // Bank, branch and account, each with its check digit. All five are read as text, so a JSON
    // number is not what these keys take, and digits such as leading zeros stay as written.
    static const E esquema({
        E::texto(QStringLiteral("CodigoBanco"), &I::getCodigoBanco, &I::setCodigoBanco),
        E::texto(QStringLiteral("CodigoAgencia"), &I::getCodigoAgencia, &I::setCodigoAgencia),
        E::texto(QStringLiteral("DVAgencia"), &I::getDVAgencia, &I::setDVAgencia),
        E::texto(QStringLiteral("ContaCorrente"), &I::getContaCorrente, &I::setContaCorrente),
        E::texto(QStringLiteral("DVContaCorrente"), &I::getDVContaCorrente, &I::setDVContaCorrente),
    });
    return esquema;
}

const EsquemaJSON<DadosGerais>& valoresCompleta()
{
    using E = EsquemaJSON<DadosGerais>;
    // Reached through DadosDeclaracao.Completa, whose accessor returns the DadosGerais itself. So
    // these keys sit one level down in the document but fill members of the same object as the
    // keys beside them. The two counts are stored as int, and the 0 to 999 range keeps the
    // static_cast exact. Both taxes are amounts with two decimals.
    static const E esquema({
        E::inteiro(QStringLiteral("InstrucaoDependentes"), 0, 999,
                   [](const DadosGerais& d) { return d.qtdeDependentesInstrucao; },
                   [](DadosGerais& d, qint64 v) { d.qtdeDependentesInstrucao = static_cast<int>(v); })
            .nota(QStringLiteral("dependentes com despesa de instrução")),
        E::inteiro(QStringLiteral("InstrucaoAlimentandos"), 0, 999,
                   [](const DadosGerais& d) { return d.qtdeAlimentandosInstrucao; },
                   [](DadosGerais& d, qint64 v) { d.qtdeAlimentandosInstrucao = static_cast<int>(v); })
            .nota(QStringLiteral("alimentandos com despesa de instrução")),
        E::valor(QStringLiteral("ImpostoPagoExterior"), 2, [](const DadosGerais& d) { return d.impostoPagoExterior; },
                 [](DadosGerais& d, double v) { d.impostoPagoExterior = v; }),
        E::valor(QStringLiteral("ImpostoComplementar"), 2, [](const DadosGerais& d) { return d.impostoComplementar; },
                 [](DadosGerais& d, double v) { d.impostoComplementar = v; }),
    });
    return esquema;
}

const EsquemaJSON<DadosGerais>& dadosGerais()
{
    using E = EsquemaJSON<DadosGerais>;
    // The accessors return auto&, so nested schemas write into this DadosGerais's own members. A
    // plain auto return would fill a temporary copy and lose what was read. NumeroQuotas is
    // declared from 0 to 6. The Completa object is accepted only while d.completa is true. That
    // flag is set from the identity by the wrapped reader in declaracao(), just before this schema
    // runs. In a simplified declaration, a Completa object gives the refusal text passed to
    // quando.
    static const E esquema({
        E::resposta(QStringLiteral("DeclaracaoConjunta"), [](const DadosGerais& d) { return d.declaracaoConjunta; },
                    [](DadosGerais& d, Flag f) { d.declaracaoConjunta = f; })
            .nota(QStringLiteral("\"Esta declaração é em conjunto?\"")),
        E::resposta(QStringLiteral("MudancaEndereco"), [](const DadosGerais& d) { return d.mudancaEndereco; },
                    [](DadosGerais& d, Flag f) { d.mudancaEndereco = f; })
            .nota(QStringLiteral("\"O endereço atual é diferente do constante na sua última declaração?\"")),
        E::inteiro(QStringLiteral("NumeroQuotas"), 0, 6, [](const DadosGerais& d) { return d.numeroQuotas; },
                   [](DadosGerais& d, qint64 v) { d.numeroQuotas = static_cast<int>(v); }),
        E::texto(QStringLiteral("NumeroReciboDeclaracaoAnterior"),
                 [](const DadosGerais& d) { return d.numeroReciboDeclaracaoAnterior; },
                 [](DadosGerais& d, const QString& v) { d.numeroReciboDeclaracaoAnterior = v; }),
        E::objeto(QStringLiteral("InformacoesBancarias"), informacoesBancarias(),
                  [](auto& d) -> auto& { return d.informacoesBancarias; }),
        E::objeto(QStringLiteral("Completa"), valoresCompleta(), [](auto& d) -> auto& { return d; })
            .quando([](const DadosGerais& d) { return d.completa; },
                    QStringLiteral("valores do modelo completo; a declaração é do modelo simplificado"))
            .nota(QStringLiteral("só no modelo completo")),
    });
    return esquema;
}

// --- Identification fichas ---------------------------------------------------

const EsquemaJSON<Endereco>& endereco()
{
    using E = EsquemaJSON<Endereco>;
    // TipoEndereco is bounded by Endereco::kNoBrasil and Endereco::kNoExterior, so only those two
    // kinds pass. Every other key except ContactarViaEmail and UF is text, and the CEP is handed
    // to setCEP as given. UF is a nested code-and-description object filled in place through the
    // reference getUF returns.
    static const E esquema({
        // The kind first: it decides how long a CEP may be.
        E::inteiro(QStringLiteral("TipoEndereco"), Endereco::kNoBrasil, Endereco::kNoExterior, &Endereco::getTipoEndereco,
                   &Endereco::setTipoEndereco)
            .nota(QStringLiteral("0 no Brasil, 1 no exterior")),
        E::texto(QStringLiteral("Logradouro"), &Endereco::getLogradouro, &Endereco::setLogradouro),
        E::texto(QStringLiteral("Numero"), &Endereco::getNumero, &Endereco::setNumero),
        E::texto(QStringLiteral("Complemento"), &Endereco::getComplemento, &Endereco::setComplemento),
        E::texto(QStringLiteral("Bairro"), &Endereco::getBairro, &Endereco::setBairro),
        E::texto(QStringLiteral("CEP"), &Endereco::getCEP, &Endereco::setCEP)
            .nota(QStringLiteral("8 caracteres no Brasil, 13 no exterior; o excesso é cortado")),
        E::texto(QStringLiteral("Cidade"), &Endereco::getCidade, &Endereco::setCidade),
        E::texto(QStringLiteral("DDDFone"), &Endereco::getDDDFone, &Endereco::setDDDFone),
        E::texto(QStringLiteral("NumeroFone"), &Endereco::getNumeroFone, &Endereco::setNumeroFone),
        E::texto(QStringLiteral("DDDFax"), &Endereco::getDDDFax, &Endereco::setDDDFax),
        E::texto(QStringLiteral("NumeroFax"), &Endereco::getNumeroFax, &Endereco::setNumeroFax),
        E::texto(QStringLiteral("Email"), &Endereco::getEmail, &Endereco::setEmail),
        E::booleano(QStringLiteral("ContactarViaEmail"), &Endereco::getContactarViaEmail, &Endereco::setContactarViaEmail)
            .nota(QStringLiteral("sempre false")),
        E::objeto(QStringLiteral("UF"), elementoTabela(), [](auto& e) -> auto& { return e.getUF(); }),
        E::texto(QStringLiteral("CodigoExterior"), &Endereco::getCodigoExterior, &Endereco::setCodigoExterior),
    });
    return esquema;
}

const EsquemaJSON<Conjuge>& conjuge()
{
    using E = EsquemaJSON<Conjuge>;
    // The spouse's CPF as text, five amounts with two decimals, and two S/N answers that may be
    // left unanswered with an empty text.
    static const E esquema({
        E::texto(QStringLiteral("CPF"), &Conjuge::getCPF, &Conjuge::setCPF),
        E::valor(QStringLiteral("BaseCalculo"), 2, &Conjuge::getBaseCalculo, &Conjuge::setBaseCalculo),
        E::valor(QStringLiteral("ImpostoRetidoFonte"), 2, &Conjuge::getImpostoRetidoFonte, &Conjuge::setImpostoRetidoFonte),
        E::valor(QStringLiteral("CarneLince"), 2, &Conjuge::getCarneLince, &Conjuge::setCarneLince),
        E::valor(QStringLiteral("RendIsentos"), 2, &Conjuge::getRendIsentos, &Conjuge::setRendIsentos),
        E::valor(QStringLiteral("RendTribExclusiva"), 2, &Conjuge::getRendTribExclusiva, &Conjuge::setRendTribExclusiva),
        E::resposta(QStringLiteral("BensComunsInformados"), &Conjuge::getBensComunsInformados,
                    &Conjuge::setBensComunsInformados),
        E::resposta(QStringLiteral("EhSimplificada"), &Conjuge::getEhSimplificada, &Conjuge::setEhSimplificada),
    });
    return esquema;
}

const EsquemaJSON<Contribuinte>& contribuinte()
{
    using E = EsquemaJSON<Contribuinte>;
    // The birth date is dd/mm/aaaa, or null for none. Four nested objects are filled in place
    // through references the Contribuinte's getters return, so the address and spouse schemas run
    // inside this one under paths such as Contribuinte.Endereco.CEP.
    static const E esquema({
        E::data(QStringLiteral("DataNascimento"), &Contribuinte::getDataNascimento, &Contribuinte::setDataNascimento),
        E::texto(QStringLiteral("TituloEleitoral"), &Contribuinte::getTituloEleitoral, &Contribuinte::setTituloEleitoral),
        E::objeto(QStringLiteral("NaturezaOcupacao"), elementoTabela(),
                  [](auto& c) -> auto& { return c.getNaturezaOcupacao(); }),
        E::objeto(QStringLiteral("OcupacaoPrincipal"), elementoTabela(),
                  [](auto& c) -> auto& { return c.getOcupacaoPrincipal(); }),
        E::objeto(QStringLiteral("Endereco"), endereco(), [](auto& c) -> auto& { return c.getEndereco(); }),
        E::objeto(QStringLiteral("Conjuge"), conjuge(), [](auto& c) -> auto& { return c.getConjuge(); }),
    });
    return esquema;
}

const EsquemaJSON<Inventariante>& inventariante()
{
    using E = EsquemaJSON<Inventariante>;
    // Three texts naming the inventariante by CPF, name and address. No range or format beyond
    // text is declared here.
    static const E esquema({
        E::texto(QStringLiteral("CPFInventariante"), &Inventariante::getCPFInventariante,
                 &Inventariante::setCPFInventariante),
        E::texto(QStringLiteral("NomeInventariante"), &Inventariante::getNomeInventariante,
                 &Inventariante::setNomeInventariante),
        E::texto(QStringLiteral("EndInventariante"), &Inventariante::getEndInventariante,
                 &Inventariante::setEndInventariante),
    });
    return esquema;
}

// --- Income, deductions and payments -----------------------------------------

const EsquemaJSON<RendPJ>& rendPJ()
{
    using E = EsquemaJSON<RendPJ>;
    // One schema for both lists of RendsPJ. CpfBeneficiario is accepted only when isEhDependente
    // is true, and in this file only the Dependente list's factory sets that flag. The Titular
    // list passes no factory, so a CpfBeneficiario on a titular item meets the quando refusal.
    static const E esquema({
        E::texto(QStringLiteral("CGCCPF"), &RendPJ::getCGCCPF, &RendPJ::setCGCCPF),
        E::texto(QStringLiteral("NomeFontePagadora"), &RendPJ::getNomeFontePagadora, &RendPJ::setNomeFontePagadora),
        E::valor(QStringLiteral("RedimentoPJ"), 2, &RendPJ::getRedimentoPJ, &RendPJ::setRedimentoPJ),
        E::valor(QStringLiteral("ImpostoRetidoFonte"), 2, &RendPJ::getImpostoRetidoFonte, &RendPJ::setImpostoRetidoFonte),
        E::valor(QStringLiteral("DecimoTerceiro"), 2, &RendPJ::getDecimoTerceiro, &RendPJ::setDecimoTerceiro),
        E::valor(QStringLiteral("PrevidenciaOficial"), 2, &RendPJ::getPrevidenciaOficial, &RendPJ::setPrevidenciaOficial),
        E::texto(QStringLiteral("CpfBeneficiario"), &RendPJ::getCpfBeneficiario, &RendPJ::setCpfBeneficiario)
            .quando(&RendPJ::isEhDependente, QStringLiteral("só nos rendimentos dos dependentes"))
            .nota(QStringLiteral("só em `Dependente`")),
    });
    return esquema;
}

const EsquemaJSON<Conteudo::RendimentosPJ>& rendimentosPJ()
{
    using E = EsquemaJSON<Conteudo::RendimentosPJ>;
    // Titular and Dependente share rendPJ(). They differ only in the factory, which gives each
    // dependent's item its flag as it is made.
    static const E esquema({
        E::lista(QStringLiteral("Titular"), rendPJ(), [](auto& r) -> auto& { return r.titular; })
            .nota(RendPJ::kFichaTitular),
        E::lista(QStringLiteral("Dependente"), rendPJ(), [](auto& r) -> auto& { return r.dependentes; },
                 [](const Conteudo::RendimentosPJ&, qsizetype) {
                     // The position is unused, so every dependent item starts the same way.
                     RendPJ item;
                     item.setEhDependente(true);
                     return item;
                 })
            .nota(RendPJ::kFichaDependentes),
    });
    return esquema;
}

const EsquemaJSON<RendimentoPFExterior>& rendimentoPF()
{
    using E = EsquemaJSON<RendimentoPFExterior>;
    using R = RendimentoPFExterior;
    // Mes has a getter but no setter, so the month is not read into the item. It comes from how
    // the item is built: the root list makes RendimentoPFExterior(mes) for each of its twelve
    // positions. The other seven keys are monthly amounts with two decimals.
    static const E esquema({
        E::posicao(QStringLiteral("Mes"), &R::getMes),
        E::valor(QStringLiteral("RendPF"), 2, &R::getRendPF, &R::setRendPF),
        E::valor(QStringLiteral("RendExterior"), 2, &R::getRendExterior, &R::setRendExterior),
        E::valor(QStringLiteral("PrevidenciaOficial"), 2, &R::getPrevidenciaOficial, &R::setPrevidenciaOficial),
        E::valor(QStringLiteral("DeducaoDependentes"), 2, &R::getDeducaoDependentes, &R::setDeducaoDependentes),
        E::valor(QStringLiteral("PensaoAlimenticia"), 2, &R::getPensaoAlimenticia, &R::setPensaoAlimenticia),
        E::valor(QStringLiteral("LivroCaixa"), 2, &R::getLivroCaixa, &R::setLivroCaixa),
        E::valor(QStringLiteral("CarneLince"), 2, &R::getCarneLince, &R::setCarneLince),
    });
    return esquema;
}

const EsquemaJSON<RendimentoDependente>& rendimentoDependente()
{
    using E = EsquemaJSON<RendimentoDependente>;
    // A dependent's CPF and one amount. This schema is reused by four lists:
    // LucroIsentoDependente, both ExclusivosDependente lists and IsentosDependente.
    static const E esquema({
        E::texto(QStringLiteral("CPF"), &RendimentoDependente::getCPF, &RendimentoDependente::setCPF),
        E::valor(QStringLiteral("Rendimento"), 2, &RendimentoDependente::getRendimento,
                 &RendimentoDependente::setRendimento),
    });
    return esquema;
}

const EsquemaJSON<RendIsentosNaoTributaveis>& isentos()
{
    using E = EsquemaJSON<RendIsentosNaoTributaveis>;
    using R = RendIsentosNaoTributaveis;
    // Gated to the full model at the root. The description and twelve amounts are flat keys, and
    // the dependents' exempt income is a list of rendimentoDependente items.
    static const E esquema({
        E::texto(QStringLiteral("IsentoDescricao"), &R::getIsentoDescricao, &R::setIsentoDescricao)
            .nota(QStringLiteral("até 60 caracteres; o excesso é cortado")),
        E::valor(QStringLiteral("IsentoLucros"), 2, &R::getIsentoLucros, &R::setIsentoLucros),
        E::valor(QStringLiteral("IsentoIndenizacao"), 2, &R::getIsentoIndenizacao, &R::setIsentoIndenizacao),
        E::valor(QStringLiteral("IsentoPeculio"), 2, &R::getIsentoPeculio, &R::setIsentoPeculio),
        E::valor(QStringLiteral("IsentoAposentadoria"), 2, &R::getIsentoAposentadoria, &R::setIsentoAposentadoria),
        E::valor(QStringLiteral("IsentoPoupanca"), 2, &R::getIsentoPoupanca, &R::setIsentoPoupanca),
        E::valor(QStringLiteral("IsentoPensao"), 2, &R::getIsentoPensao, &R::setIsentoPensao),
        E::valor(QStringLiteral("IsentoPatrimonio"), 2, &R::getIsentoPatrimonio, &R::setIsentoPatrimonio),
        E::valor(QStringLiteral("IsentoOutros"), 2, &R::getIsentoOutros, &R::setIsentoOutros),
        E::valor(QStringLiteral("AvisoUnico"), 2, &R::getAvisoUnico, &R::setAvisoUnico),
        E::valor(QStringLiteral("AvisoMoeda"), 2, &R::getAvisoMoeda, &R::setAvisoMoeda),
        E::valor(QStringLiteral("AvisoPequeno"), 2, &R::getAvisoPequeno, &R::setAvisoPequeno),
        E::valor(QStringLiteral("AvisoOutros"), 2, &R::getAvisoOutros, &R::setAvisoOutros),
        E::lista(QStringLiteral("LucroIsentoDependente"), rendimentoDependente(),
                 [](auto& r) -> auto& { return r.getLucrosDependentes(); })
            .nota(QStringLiteral("rendimentos isentos recebidos por dependentes")),
    });
    return esquema;
}

const EsquemaJSON<RendTribExclusiva>& exclusivos()
{
    using E = EsquemaJSON<RendTribExclusiva>;
    using R = RendTribExclusiva;
    // Gated to the full model at the root. Two amounts and a description, plus the dependents'
    // list. The key ExclusivosDependente is also used by impostoPago, for a different model type.
    static const E esquema({
        E::valor(QStringLiteral("RendAplicacoesFinanceiras"), 2, &R::getRendAplicacoesFinanceiras,
                 &R::setRendAplicacoesFinanceiras),
        E::valor(QStringLiteral("Outros"), 2, &R::getOutros, &R::setOutros),
        E::texto(QStringLiteral("DescricaoOutros"), &R::getDescricaoOutros, &R::setDescricaoOutros)
            .nota(QStringLiteral("até 60 caracteres; o excesso é cortado")),
        E::lista(QStringLiteral("ExclusivosDependente"), rendimentoDependente(),
                 [](auto& r) -> auto& { return r.getRendimentosDependentes(); })
            .nota(QStringLiteral("rendimentos de tributação exclusiva recebidos por dependentes")),
    });
    return esquema;
}

const EsquemaJSON<Dependente>& dependente()
{
    using E = EsquemaJSON<Dependente>;
    // Code, CPF and name as text, and the birth date as dd/mm/aaaa or null. A dependent with no
    // known birth date must be written as null, because data() refuses an empty text.
    static const E esquema({
        E::texto(QStringLiteral("Codigo"), &Dependente::getCodigo, &Dependente::setCodigo),
        E::texto(QStringLiteral("CPF"), &Dependente::getCPF, &Dependente::setCPF),
        E::texto(QStringLiteral("Nome"), &Dependente::getNome, &Dependente::setNome),
        E::data(QStringLiteral("DataNascimento"), &Dependente::getDataNascimento, &Dependente::setDataNascimento),
    });
    return esquema;
}

const EsquemaJSON<Pagamento>& pagamento()
{
    using E = EsquemaJSON<Pagamento>;
    // Items of Pagamentos are made by the root's factory as Pagamento(c.id.getCPF()), so each
    // payment carries the declarant's CPF from the identity already read. The keys then fill the
    // beneficiary's name, code and identifier and the paid and deductible amounts.
    static const E esquema({
        E::texto(QStringLiteral("Nome"), &Pagamento::getNome, &Pagamento::setNome),
        E::texto(QStringLiteral("Codigo"), &Pagamento::getCodigo, &Pagamento::setCodigo),
        E::texto(QStringLiteral("NIBeneficiario"), &Pagamento::getNIBeneficiario, &Pagamento::setNIBeneficiario),
        E::valor(QStringLiteral("ValorPago"), 2, &Pagamento::getValorPago, &Pagamento::setValorPago),
        E::valor(QStringLiteral("ValorDedutivel"), 2, &Pagamento::getValorDedutivel, &Pagamento::setValorDedutivel),
    });
    return esquema;
}

const EsquemaJSON<Bem>& bem()
{
    using E = EsquemaJSON<Bem>;
    // Localizacao is bounded by Bem::kBrasil and Bem::kExterior, and CodigoPais runs from 0 to
    // 999. The two yearly values are amounts with two decimals.
    static const E esquema({
        E::texto(QStringLiteral("Discriminacao"), &Bem::getDiscriminacao, &Bem::setDiscriminacao),
        E::texto(QStringLiteral("Codigo"), &Bem::getCodigo, &Bem::setCodigo),
        E::inteiro(QStringLiteral("Localizacao"), Bem::kBrasil, Bem::kExterior, &Bem::getLocalizacao, &Bem::setLocalizacao)
            .nota(QStringLiteral("0 no Brasil, 1 no exterior")),
        E::inteiro(QStringLiteral("CodigoPais"), 0, 999, &Bem::getCodigoPais, &Bem::setCodigoPais),
        E::valor(QStringLiteral("ValorAnoAnterior"), 2, &Bem::getValorAnoAnterior, &Bem::setValorAnoAnterior),
        E::valor(QStringLiteral("ValorAnoAtual"), 2, &Bem::getValorAnoAtual, &Bem::setValorAnoAtual),
    });
    return esquema;
}

const EsquemaJSON<Divida>& divida()
{
    using E = EsquemaJSON<Divida>;
    // The same shape as bem, minus the location and country: description, code and the two yearly
    // values.
    static const E esquema({
        E::texto(QStringLiteral("Discriminacao"), &Divida::getDiscriminacao, &Divida::setDiscriminacao),
        E::texto(QStringLiteral("Codigo"), &Divida::getCodigo, &Divida::setCodigo),
        E::valor(QStringLiteral("ValorAnoAnterior"), 2, &Divida::getValorAnoAnterior, &Divida::setValorAnoAnterior),
        E::valor(QStringLiteral("ValorAnoAtual"), 2, &Divida::getValorAnoAtual, &Divida::setValorAnoAtual),
    });
    return esquema;
}

const EsquemaJSON<RendImpostoPago>& impostoPago()
{
    using E = EsquemaJSON<RendImpostoPago>;
    using R = RendImpostoPago;
    // Gated to the simplified model at the root. Six amounts, then two lists of dependents' income
    // that share rendimentoDependente.
    static const E esquema({
        E::valor(QStringLiteral("RendTribPFImpPago"), 2, &R::getRendTribPFImpPago, &R::setRendTribPFImpPago),
        E::valor(QStringLiteral("ImpComplementarPFImpPago"), 2, &R::getImpComplementarPFImpPago,
                 &R::setImpComplementarPFImpPago),
        E::valor(QStringLiteral("RendTribIsenNTribPFImpPago"), 2, &R::getRendTribIsenNTribPFImpPago,
                 &R::setRendTribIsenNTribPFImpPago),
        E::valor(QStringLiteral("RendTribExclPFImpPago"), 2, &R::getRendTribExclPFImpPago, &R::setRendTribExclPFImpPago),
        E::valor(QStringLiteral("RendTribExcl13Titular"), 2, &R::getRendTribExcl13Titular, &R::setRendTribExcl13Titular),
        E::valor(QStringLiteral("RendTribExcl13Dependentes"), 2, &R::getRendTribExcl13Dependentes,
                 &R::setRendTribExcl13Dependentes),
        E::lista(QStringLiteral("IsentosDependente"), rendimentoDependente(),
                 [](auto& r) -> auto& { return r.getIsentosDependentes(); }),
        E::lista(QStringLiteral("ExclusivosDependente"), rendimentoDependente(),
                 [](auto& r) -> auto& { return r.getExclusivosDependentes(); }),
    });
    return esquema;
}

// --- Variable income ---------------------------------------------------------

const EsquemaJSON<GanhosLiquidosPerdas>& ganhosLiquidos()
{
    using E = EsquemaJSON<GanhosLiquidosPerdas>;
    using G = GanhosLiquidosPerdas;
    // Thirteen net-gain amounts by market, with two decimals. One schema fills both GCComuns and
    // GCDayTrade of a month, each through its own getter's reference.
    static const E esquema({
        E::valor(QStringLiteral("MercVistaAcoes"), 2, &G::getMercVistaAcoes, &G::setMercVistaAcoes),
        E::valor(QStringLiteral("MercVistaOuro"), 2, &G::getMercVistaOuro, &G::setMercVistaOuro),
        E::valor(QStringLiteral("MercVistaOuroFora"), 2, &G::getMercVistaOuroFora, &G::setMercVistaOuroFora),
        E::valor(QStringLiteral("MercOpcoesAcoes"), 2, &G::getMercOpcoesAcoes, &G::setMercOpcoesAcoes),
        E::valor(QStringLiteral("MercOpcoesOuro"), 2, &G::getMercOpcoesOuro, &G::setMercOpcoesOuro),
        E::valor(QStringLiteral("MercOpcoesForaBolsa"), 2, &G::getMercOpcoesForaBolsa, &G::setMercOpcoesForaBolsa),
        E::valor(QStringLiteral("MercOpcoesOutros"), 2, &G::getMercOpcoesOutros, &G::setMercOpcoesOutros),
        E::valor(QStringLiteral("MercFuturoDolarEUA"), 2, &G::getMercFuturoDolarEUA, &G::setMercFuturoDolarEUA),
        E::valor(QStringLiteral("MercFuturoIndices"), 2, &G::getMercFuturoIndices, &G::setMercFuturoIndices),
        E::valor(QStringLiteral("MercFuturoJuros"), 2, &G::getMercFuturoJuros, &G::setMercFuturoJuros),
        E::valor(QStringLiteral("MercFuturoOutros"), 2, &G::getMercFuturoOutros, &G::setMercFuturoOutros),
        E::valor(QStringLiteral("MercTermoAcoesOuro"), 2, &G::getMercTermoAcoesOuro, &G::setMercTermoAcoesOuro),
        E::valor(QStringLiteral("MercTermoOutros"), 2, &G::getMercTermoOutros, &G::setMercTermoOutros),
    });
    return esquema;
}

const EsquemaJSON<RendaVariavel>& rendaVariavel()
{
    using E = EsquemaJSON<RendaVariavel>;
    using R = RendaVariavel;
    // One month of variable income. Mes comes from the item, which the root list builds as
    // RendaVariavel(mes) for twelve positions. The two nested objects read the common and
    // day-trade operations with the same ganhosLiquidos schema.
    static const E esquema({
        E::posicao(QStringLiteral("Mes"), &R::getMes),
        E::valor(QStringLiteral("IRFonteDayTradeMes"), 2, &R::getIRFonteDayTradeMes, &R::setIRFonteDayTradeMes),
        E::valor(QStringLiteral("IRFonteDayTradeAnteriorJaneiro"), 2, &R::getIRFonteDayTradeAnteriorJaneiro,
                 &R::setIRFonteDayTradeAnteriorJaneiro)
            .nota(QStringLiteral("lido só em janeiro")),
        E::valor(QStringLiteral("ImpostoPago"), 2, &R::getImpostoPago, &R::setImpostoPago),
        E::valor(QStringLiteral("ResultNegAteMesAnteriorOpComuns"), 2, &R::getResultNegAteMesAnteriorOpComuns,
                 &R::setResultNegAteMesAnteriorOpComuns)
            .nota(QStringLiteral("lido só em janeiro")),
        E::valor(QStringLiteral("ResultNegAteMesAnteriorOpDayTrade"), 2, &R::getResultNegAteMesAnteriorOpDayTrade,
                 &R::setResultNegAteMesAnteriorOpDayTrade)
            .nota(QStringLiteral("lido só em janeiro")),
        E::objeto(QStringLiteral("GCComuns"), ganhosLiquidos(), [](auto& r) -> auto& { return r.getGCComuns(); })
            .nota(QStringLiteral("operações comuns")),
        E::objeto(QStringLiteral("GCDayTrade"), ganhosLiquidos(), [](auto& r) -> auto& { return r.getGCDayTrade(); })
            .nota(QStringLiteral("operações day-trade")),
    });
    return esquema;
}

// --- Rural activity ----------------------------------------------------------

const EsquemaJSON<IdentificacaoAR>& imovelRural()
{
    using E = EsquemaJSON<IdentificacaoAR>;
    using I = IdentificacaoAR;
    // One rural property. Area and Participacao are amounts with two decimals and the rest is
    // text. Items come from itemDoLado, so each carries its side's name before its keys are read.
    static const E esquema({
        E::texto(QStringLiteral("Codigo"), &I::getCodigo, &I::setCodigo),
        E::texto(QStringLiteral("NomeImovel"), &I::getNomeImovel, &I::setNomeImovel),
        E::texto(QStringLiteral("LocalizacaoImovel"), &I::getLocalizacaoImovel, &I::setLocalizacaoImovel),
        E::valor(QStringLiteral("Area"), 2, &I::getArea, &I::setArea),
        E::valor(QStringLiteral("Participacao"), 2, &I::getParticipacao, &I::setParticipacao),
        E::texto(QStringLiteral("CondicaoExploracao"), &I::getCondicaoExploracao, &I::setCondicaoExploracao),
        E::texto(QStringLiteral("NumeroWJB"), &I::getNumeroWJB, &I::setNumeroWJB),
    });
    return esquema;
}

const EsquemaJSON<RebanhoAR>& rebanho()
{
    using E = EsquemaJSON<RebanhoAR>;
    using R = RebanhoAR;
    // Codigo is the item's position. The list sets it when it builds RebanhoAR(posicao, side name)
    // for each of its RebanhoAR::kEspecies positions. kCabecas is larger than kInteiro, so head
    // counts may go past the int range allowed for other counts.
    static const E esquema({
        E::posicao(QStringLiteral("Codigo"), &R::getCodigo),
        E::inteiro(QStringLiteral("EstoqueInicial"), 0, kCabecas, &R::getEstoqueInicial, &R::setEstoqueInicial),
        E::inteiro(QStringLiteral("Aquisicoes"), 0, kCabecas, &R::getAquisicoes, &R::setAquisicoes),
        E::inteiro(QStringLiteral("Nascidos"), 0, kCabecas, &R::getNascidos, &R::setNascidos),
        E::inteiro(QStringLiteral("ConsumosPerdas"), 0, kCabecas, &R::getConsumosPerdas, &R::setConsumosPerdas),
        E::inteiro(QStringLiteral("Vendas"), 0, kCabecas, &R::getVendas, &R::setVendas),
    });
    return esquema;
}

const EsquemaJSON<BemAR>& bemRural()
{
    using E = EsquemaJSON<BemAR>;
    // PaisBem from 0 to 999, then the description, code and current value of a rural good.
    static const E esquema({
        E::inteiro(QStringLiteral("PaisBem"), 0, 999, &BemAR::getPaisBem, &BemAR::setPaisBem)
            .nota(QStringLiteral("só no exterior")),
        E::texto(QStringLiteral("Discriminacao"), &BemAR::getDiscriminacao, &BemAR::setDiscriminacao),
        E::texto(QStringLiteral("Codigo"), &BemAR::getCodigo, &BemAR::setCodigo),
        E::valor(QStringLiteral("ValorAnoAtual"), 2, &BemAR::getValorAnoAtual, &BemAR::setValorAnoAtual),
    });
    return esquema;
}

const EsquemaJSON<DividaAR>& dividaRural()
{
    using E = EsquemaJSON<DividaAR>;
    using D = DividaAR;
    // A rural debt: the amounts contracted last year and this year, and the amount paid this year,
    // all with two decimals.
    static const E esquema({
        E::texto(QStringLiteral("Discriminacao"), &D::getDiscriminacao, &D::setDiscriminacao),
        E::valor(QStringLiteral("ContraidaAnoAnterior"), 2, &D::getContraidaAnoAnterior, &D::setContraidaAnoAnterior),
        E::valor(QStringLiteral("ContraidaAnoAtual"), 2, &D::getContraidaAnoAtual, &D::setContraidaAnoAtual),
        E::valor(QStringLiteral("PagaAnoAtual"), 2, &D::getPagaAnoAtual, &D::setPagaAnoAtual),
    });
    return esquema;
}

const EsquemaJSON<ReceitaDespesaAR>& mesRural()
{
    using E = EsquemaJSON<ReceitaDespesaAR>;
    using R = ReceitaDespesaAR;
    // Brazil side only. Mes comes from the item, which camposLadoRural builds as
    // ReceitaDespesaAR(mes) for twelve positions.
    static const E esquema({
        E::posicao(QStringLiteral("Mes"), &R::getMes),
        E::valor(QStringLiteral("ReceitaBrutaMensal"), 2, &R::getReceitaBrutaMensal, &R::setReceitaBrutaMensal),
        E::valor(QStringLiteral("DespesaCusteioInvestimento"), 2, &R::getDespesaCusteioInvestimento,
                 &R::setDespesaCusteioInvestimento),
    });
    return esquema;
}

const EsquemaJSON<ReceitaDespesaExteriorAR>& paisRural()
{
    using E = EsquemaJSON<ReceitaDespesaExteriorAR>;
    using R = ReceitaDespesaExteriorAR;
    // Abroad side only, one item per country. CodigoPais is read as text here, while the country
    // codes of Bem and BemAR are whole numbers.
    static const E esquema({
        E::texto(QStringLiteral("CodigoPais"), &R::getCodigoPais, &R::setCodigoPais),
        E::valor(QStringLiteral("ReceitaBrutaTotal"), 2, &R::getReceitaBrutaTotal, &R::setReceitaBrutaTotal),
        E::valor(QStringLiteral("DespesaCusteioInvestimento"), 2, &R::getDespesaCusteioInvestimento,
                 &R::setDespesaCusteioInvestimento),
        E::valor(QStringLiteral("ResultadoDolar"), 2, &R::getResultadoDolar, &R::setResultadoDolar),
    });
    return esquema;
}

const EsquemaJSON<ResultadoAR>& resultadoRural()
{
    using E = EsquemaJSON<ResultadoAR>;
    using R = ResultadoAR;
    // The side's yearly result: the prior-year loss, advances, receipts for future delivery, and
    // the arbitration option that its note limits to the abroad side.
    static const E esquema({
        E::valor(QStringLiteral("PrejuizoExercicioAnterior"), 2, &R::getPrejuizoExercicioAnterior,
                 &R::setPrejuizoExercicioAnterior),
        E::valor(QStringLiteral("ValorAdiantamentoAteAnoAnterior"), 2, &R::getValorAdiantamentoAteAnoAnterior,
                 &R::setValorAdiantamentoAteAnoAnterior),
        E::valor(QStringLiteral("ReceitaRecebidaAnoAtualVendaEntregaFutura"), 2,
                 &R::getReceitaRecebidaAnoAtualVendaEntregaFutura, &R::setReceitaRecebidaAnoAtualVendaEntregaFutura),
        E::valor(QStringLiteral("OpcaoArbitramento"), 2, &R::getOpcaoArbitramento, &R::setOpcaoArbitramento)
            .nota(QStringLiteral("só no exterior")),
    });
    return esquema;
}

// Each item of a side carries the side's name, as the store keeps it.
template <class Item>
Item itemDoLado(const LadoRural& lado, qsizetype)
{
    // Built with defaults, then given the side's name from LadoAR::pais(lado.lado). The position
    // is ignored.
    Item item;
    item.setPais(LadoAR::pais(lado.lado));
    return item;
}

// Builds the fields of one side of the rural activity. Both sides share properties, herds, goods,
// debts and the result. Only RDsAR differs: it is by month in Brazil and by country abroad, so one
// key maps to two item types. The vector is returned by value and used by each side's static
// schema.
std::vector<EsquemaJSON<LadoRural>::Campo> camposLadoRural(bool brasil)
{
    using E = EsquemaJSON<LadoRural>;
    std::vector<E::Campo> campos{
        E::lista(QStringLiteral("IdsAR"), imovelRural(), [](auto& l) -> auto& { return l.imoveis; },
                 &itemDoLado<IdentificacaoAR>)
            .nota(IdentificacaoAR::kFicha),
        E::lista(QStringLiteral("RebanhosAR"), rebanho(), [](auto& l) -> auto& { return l.rebanhos; },
                 [](const LadoRural& l, qsizetype posicao) {
                     // The position passed here becomes the herd's Codigo, which rebanho() then
                     // reports through getCodigo.
                     return RebanhoAR(static_cast<int>(posicao), LadoAR::pais(l.lado));
                 },
                 RebanhoAR::kEspecies)
            .nota(RebanhoAR::kFicha + QStringLiteral(", códigos 1 a 5")),
        E::lista(QStringLiteral("BensAR"), bemRural(), [](auto& l) -> auto& { return l.bens; }, &itemDoLado<BemAR>)
            .nota(BemAR::kFicha),
        E::lista(QStringLiteral("DividasAR"), dividaRural(), [](auto& l) -> auto& { return l.dividas; },
                 &itemDoLado<DividaAR>)
            .nota(DividaAR::kFicha),
    };
    // Example: camposLadoRural(true) gives IdsAR, RebanhosAR, BensAR, DividasAR, RDsAR by month
    // and ResultadoAR. With false, RDsAR takes countries instead, and the order is otherwise the
    // same.
    if (brasil) {
        // Twelve items, one per month, each made with its month number by the factory.
        campos.push_back(E::lista(QStringLiteral("RDsAR"), mesRural(), [](auto& l) -> auto& { return l.meses; },
                                  [](const LadoRural&, qsizetype mes) { return ReceitaDespesaAR(static_cast<int>(mes)); },
                                  12)
                             .nota(ReceitaDespesaAR::kFicha + QStringLiteral(", os doze meses")));
    } else {
        // No factory and no count are given here, so the list holds as many countries as the
        // document lists.
        campos.push_back(E::lista(QStringLiteral("RDsAR"), paisRural(), [](auto& l) -> auto& { return l.paises; })
                             .nota(ReceitaDespesaExteriorAR::kFicha + QStringLiteral(", um por país")));
    }
    // The result comes last in both variants, after RDsAR.
    campos.push_back(E::objeto(QStringLiteral("ResultadoAR"), resultadoRural(), [](auto& l) -> auto& { return l.resultado; })
                         .nota(ResultadoAR::kFicha));
    return campos;
}

// The two sides have separate statics because they need different RDsAR items. Each is built on
// its first call, and C++ guarantees that happens only once even with concurrent callers.
const EsquemaJSON<LadoRural>& ruralBrasil()
{
    static const EsquemaJSON<LadoRural> esquema(camposLadoRural(true));
    return esquema;
}

const EsquemaJSON<LadoRural>& ruralExterior()
{
    static const EsquemaJSON<LadoRural> esquema(camposLadoRural(false));
    return esquema;
}

// --- Capital gains -----------------------------------------------------------

const EsquemaJSON<CalculoPrazoGanhoCapital>& calculoPrazo()
{
    using E = EsquemaJSON<CalculoPrazoGanhoCapital>;
    using C = CalculoPrazoGanhoCapital;
    // One month of a sale on instalments: MesRecebimento from 0 to 12, and five amounts with two
    // decimals.
    static const E esquema({
        E::inteiro(QStringLiteral("MesRecebimento"), 0, 12, &C::getMesRecebimento, &C::setMesRecebimento),
        E::valor(QStringLiteral("Recebido"), 2, &C::getRecebido, &C::setRecebido),
        E::valor(QStringLiteral("PercentDiferimento"), 2, &C::getPercentDiferimento, &C::setPercentDiferimento),
        E::valor(QStringLiteral("GanhoCapital"), 2, &C::getGanhoCapital, &C::setGanhoCapital),
        E::valor(QStringLiteral("ImpostoDevido"), 2, &C::getImpostoDevido, &C::setImpostoDevido),
        E::valor(QStringLiteral("ImpostoPago"), 2, &C::getImpostoPago, &C::setImpostoPago),
    });
    return esquema;
}

const EsquemaJSON<ReducaoImovelGanhoCapital>& reducaoImovel()
{
    using E = EsquemaJSON<ReducaoImovelGanhoCapital>;
    using R = ReducaoImovelGanhoCapital;
    // One year's reduction of a property's gain: Ano from 0 to 9999, and five amounts with two
    // decimals.
    static const E esquema({
        E::inteiro(QStringLiteral("Ano"), 0, 9999, &R::getAno, &R::setAno),
        E::valor(QStringLiteral("Parcela"), 2, &R::getParcela, &R::setParcela),
        E::valor(QStringLiteral("CoeficienteCusto"), 2, &R::getCoeficienteCusto, &R::setCoeficienteCusto),
        E::valor(QStringLiteral("PassivelReducao"), 2, &R::getPassivelReducao, &R::setPassivelReducao),
        E::valor(QStringLiteral("PercentualReducao"), 2, &R::getPercentualReducao, &R::setPercentualReducao),
        E::valor(QStringLiteral("Reducao"), 2, &R::getReducao, &R::setReducao),
    });
    return esquema;
}

const EsquemaJSON<PlanilhaApuracaoCusto>& planilhaCusto()
{
    using E = EsquemaJSON<PlanilhaApuracaoCusto>;
    using P = PlanilhaApuracaoCusto;
    // One line of the cost sheet of a share holding: three whole-number codes up to kInteiro, the
    // acquisition date as dd/mm/aaaa or null, and nine quantities and amounts with two decimals.
    static const E esquema({
        E::inteiro(QStringLiteral("NumeroItem"), 0, kInteiro, &P::getNumeroItem, &P::setNumeroItem),
        E::inteiro(QStringLiteral("CodigoEspecie"), 0, kInteiro, &P::getCodigoEspecie, &P::setCodigoEspecie),
        E::data(QStringLiteral("DataAquisicao"), &P::getDataAquisicao, &P::setDataAquisicao),
        E::inteiro(QStringLiteral("CodigoHistorico"), 0, kInteiro, &P::getCodigoHistorico, &P::setCodigoHistorico),
        E::valor(QStringLiteral("QuantidadeEntrada"), 2, &P::getQuantidadeEntrada, &P::setQuantidadeEntrada),
        E::valor(QStringLiteral("CustoEntrada"), 2, &P::getCustoEntrada, &P::setCustoEntrada),
        E::valor(QStringLiteral("CoeficienteCusto"), 2, &P::getCoeficienteCusto, &P::setCoeficienteCusto),
        E::valor(QStringLiteral("CustoAtualizado"), 2, &P::getCustoAtualizado, &P::setCustoAtualizado),
        E::valor(QStringLiteral("QuantidadeSaida"), 2, &P::getQuantidadeSaida, &P::setQuantidadeSaida),
        E::valor(QStringLiteral("CustoSaida"), 2, &P::getCustoSaida, &P::setCustoSaida),
        E::valor(QStringLiteral("QuantidadeSaldo"), 2, &P::getQuantidadeSaldo, &P::setQuantidadeSaldo),
        E::valor(QStringLiteral("Saldo"), 2, &P::getSaldo, &P::setSaldo),
        E::valor(QStringLiteral("SaldoCustoMedioPonderado"), 2, &P::getSaldoCustoMedioPonderado,
                 &P::setSaldoCustoMedioPonderado),
    });
    return esquema;
}

const EsquemaJSON<CustoAquisicaoParticipacaoSocietaria>& custoAquisicao()
{
    using E = EsquemaJSON<CustoAquisicaoParticipacaoSocietaria>;
    using C = CustoAquisicaoParticipacaoSocietaria;
    // Acquisition cost per kind of share. QuantidadeAlienada is a whole number here.
    // ValorPonderado is declared with four decimals, so 1.2345 passes and 1.23456 is refused.
    static const E esquema({
        E::inteiro(QStringLiteral("CodigoEspecie"), 0, kInteiro, &C::getCodigoEspecie, &C::setCodigoEspecie),
        E::texto(QStringLiteral("DescricaoEspecie"), &C::getDescricaoEspecie, &C::setDescricaoEspecie),
        E::inteiro(QStringLiteral("QuantidadeAlienada"), 0, kInteiro, &C::getQuantidadeAlienada, &C::setQuantidadeAlienada),
        // The weighted average cost keeps four decimals, as the delivery file does.
        E::valor(QStringLiteral("ValorPonderado"), 4, &C::getValorPonderado, &C::setValorPonderado),
        E::valor(QStringLiteral("ValorCusto"), 2, &C::getValorCusto, &C::setValorCusto),
    });
    return esquema;
}

// The fields that every sold good of the capital-gains demonstrative shares, written once as a
// template over the model type. bemImovel, bemMovel and participacao each instantiate it. A type
// lacking any getter or setter named here fails to compile, instead of failing at run time.
template <class T>
std::vector<typename EsquemaJSON<T>::Campo> camposBemGanhoCapital()
{
    using E = EsquemaJSON<T>;
    // Returned by value and extended by juntar. The indicators are JSON booleans (true or false),
    // not S/N answers, and ColecaoCPGC holds one instalment computation per item.
    return {
        E::inteiro(QStringLiteral("NumeroItem"), 0, kInteiro, &T::getNumeroItem, &T::setNumeroItem),
        E::texto(QStringLiteral("DescricaoBem"), &T::getDescricaoBem, &T::setDescricaoBem),
        E::texto(QStringLiteral("NomeAdquirente"), &T::getNomeAdquirente, &T::setNomeAdquirente),
        E::texto(QStringLiteral("CGCCPFAdquirente"), &T::getCGCCPFAdquirente, &T::setCGCCPFAdquirente),
        E::data(QStringLiteral("DataAlienacao"), &T::getDataAlienacao, &T::setDataAlienacao),
        E::valor(QStringLiteral("Alienacao"), 2, &T::getAlienacao, &T::setAlienacao),
        E::valor(QStringLiteral("Custo"), 2, &T::getCusto, &T::setCusto),
        E::valor(QStringLiteral("Resultado1"), 2, &T::getResultado1, &T::setResultado1),
        E::valor(QStringLiteral("Resultado2"), 2, &T::getResultado2, &T::setResultado2),
        E::valor(QStringLiteral("GanhoCapital"), 2, &T::getGanhoCapital, &T::setGanhoCapital),
        E::valor(QStringLiteral("ImpostoDevido"), 2, &T::getImpostoDevido, &T::setImpostoDevido),
        E::valor(QStringLiteral("Isento"), 2, &T::getIsento, &T::setIsento),
        E::valor(QStringLiteral("Exclusivo"), 2, &T::getExclusivo, &T::setExclusivo),
        E::valor(QStringLiteral("ImpostoPago"), 2, &T::getImpostoPago, &T::setImpostoPago),
        E::valor(QStringLiteral("TotalRecebidoPrazo"), 2, &T::getTotalRecebidoPrazo, &T::setTotalRecebidoPrazo),
        E::booleano(QStringLiteral("IndAlienacaoPrazo"), &T::getIndAlienacaoPrazo, &T::setIndAlienacaoPrazo),
        E::booleano(QStringLiteral("IndConjuntoBensBaixoVlr"), &T::getIndConjuntoBensBaixoVlr,
                    &T::setIndConjuntoBensBaixoVlr),
        E::booleano(QStringLiteral("IndBemIsentoPeqValor"), &T::getIndBemIsentoPeqValor, &T::setIndBemIsentoPeqValor),
        E::booleano(QStringLiteral("IndFichaIdentif"), &T::getIndFichaIdentif, &T::setIndFichaIdentif),
        E::booleano(QStringLiteral("IndFichaApuracao"), &T::getIndFichaApuracao, &T::setIndFichaApuracao),
        E::booleano(QStringLiteral("IndFichaCalculo"), &T::getIndFichaCalculo, &T::setIndFichaCalculo),
        E::booleano(QStringLiteral("IndFichaPrazo"), &T::getIndFichaPrazo, &T::setIndFichaPrazo),
        E::lista(QStringLiteral("ColecaoCPGC"), calculoPrazo(), [](auto& b) -> auto& { return b.getColecaoCPGC(); })
            .nota(QStringLiteral("cálculo da venda a prazo, um por mês")),
    };
}

// The two keys that only property and movable goods have; participacao leaves them out.
template <class T>
std::vector<typename EsquemaJSON<T>::Campo> camposImovelMovel()
{
    using E = EsquemaJSON<T>;
    return {
        E::data(QStringLiteral("DataAquisicao"), &T::getDataAquisicao, &T::setDataAquisicao),
        E::texto(QStringLiteral("DescricaoOperacao"), &T::getDescricaoOperacao, &T::setDescricaoOperacao),
    };
}

// Appends the second list to the first and keeps both orders, so the first list's fields come
// first. Campo is deduced from whichever argument is a vector. The other argument may be a braced
// list of fields: that is a non-deduced context, and it is converted to the vector type.
template <class Campo>
std::vector<Campo> juntar(std::vector<Campo> campos, std::vector<Campo> mais)
{
    // Both lists arrive by value, so their fields are moved rather than copied.
    for (Campo& campo : mais)
        campos.push_back(std::move(campo));
    return campos;
}

const EsquemaJSON<BemImovelGanhoCapital>& bemImovel()
{
    using T = BemImovelGanhoCapital;
    using E = EsquemaJSON<T>;
    // Field order: the shared fields, then DataAquisicao and DescricaoOperacao, then the address,
    // the reduction indicators and amounts, and finally the yearly reductions. The inner juntar
    // adds the two acquisition keys and the outer one appends the braced list.
    static const E esquema(juntar(juntar(camposBemGanhoCapital<T>(), camposImovelMovel<T>()),
        {
            E::texto(QStringLiteral("EnderecoLogradouro"), &T::getEnderecoLogradouro, &T::setEnderecoLogradouro),
            E::texto(QStringLiteral("EnderecoNumero"), &T::getEnderecoNumero, &T::setEnderecoNumero),
            E::texto(QStringLiteral("EnderecoComplemento"), &T::getEnderecoComplemento, &T::setEnderecoComplemento),
            E::texto(QStringLiteral("EnderecoBairro"), &T::getEnderecoBairro, &T::setEnderecoBairro),
            E::texto(QStringLiteral("EnderecoCEP"), &T::getEnderecoCEP, &T::setEnderecoCEP),
            E::texto(QStringLiteral("EnderecoMunicipio"), &T::getEnderecoMunicipio, &T::setEnderecoMunicipio),
            E::texto(QStringLiteral("EnderecoUF"), &T::getEnderecoUF, &T::setEnderecoUF),
            E::booleano(QStringLiteral("IndRedAmpliacaoReforma"), &T::getIndRedAmpliacaoReforma,
                        &T::setIndRedAmpliacaoReforma),
            E::booleano(QStringLiteral("IndRedAquisParcelada"), &T::getIndRedAquisParcelada, &T::setIndRedAquisParcelada),
            E::booleano(QStringLiteral("IndPropriedadeOutroImov"), &T::getIndPropriedadeOutroImov,
                        &T::setIndPropriedadeOutroImov),
            E::booleano(QStringLiteral("IndOutraAlienacao"), &T::getIndOutraAlienacao, &T::setIndOutraAlienacao),
            E::booleano(QStringLiteral("IndUnicoImovel"), &T::getIndUnicoImovel, &T::setIndUnicoImovel),
            E::booleano(QStringLiteral("IndFichaReducao"), &T::getIndFichaReducao, &T::setIndFichaReducao),
            E::booleano(QStringLiteral("IndReducaoUnica"), &T::getIndReducaoUnica, &T::setIndReducaoUnica),
            E::valor(QStringLiteral("CustoPermuta"), 2, &T::getCustoPermuta, &T::setCustoPermuta),
            E::valor(QStringLiteral("TotalReducaoDiferida"), 2, &T::getTotalReducaoDiferida, &T::setTotalReducaoDiferida),
            E::valor(QStringLiteral("Resultado3"), 2, &T::getResultado3, &T::setResultado3),
            E::lista(QStringLiteral("ColecaoReducao"), reducaoImovel(),
                     [](auto& b) -> auto& { return b.getColecaoReducao(); })
                .nota(QStringLiteral("redução do ganho, uma por ano")),
        }));
    return esquema;
}

const EsquemaJSON<BemMovelGanhoCapital>& bemMovel()
{
    using T = BemMovelGanhoCapital;
    // Movable goods add nothing beyond the shared fields and the two acquisition keys.
    static const EsquemaJSON<T> esquema(juntar(camposBemGanhoCapital<T>(), camposImovelMovel<T>()));
    return esquema;
}

const EsquemaJSON<BemParticipacaoSocietariaGanhoCapital>& participacao()
{
    using T = BemParticipacaoSocietariaGanhoCapital;
    using E = EsquemaJSON<T>;
    // Share holdings take the shared fields, then the company with its UF, an indicator and two
    // cost lists. They have no DataAquisicao or DescricaoOperacao key, unlike the other two kinds
    // of good.
    static const E esquema(juntar(camposBemGanhoCapital<T>(),
        {
            E::texto(QStringLiteral("CNPJSociedade"), &T::getCNPJSociedade, &T::setCNPJSociedade),
            E::texto(QStringLiteral("NomeSociedade"), &T::getNomeSociedade, &T::setNomeSociedade),
            E::texto(QStringLiteral("CidadeSociedade"), &T::getCidadeSociedade, &T::setCidadeSociedade),
            E::texto(QStringLiteral("SiglaUF"), &T::getSiglaUF, &T::setSiglaUF),
            E::booleano(QStringLiteral("IndFichaCusto"), &T::getIndFichaCusto, &T::setIndFichaCusto),
            E::lista(QStringLiteral("ColecaoPACGC"), planilhaCusto(), [](auto& b) -> auto& { return b.getColecaoPACGC(); })
                .nota(QStringLiteral("planilhas de apuração do custo")),
            E::lista(QStringLiteral("ColecaoCAGC"), custoAquisicao(), [](auto& b) -> auto& { return b.getColecaoCAGC(); })
                .nota(QStringLiteral("custo de aquisição por espécie")),
        }));
    return esquema;
}

const EsquemaJSON<TransportesGanhoCapital>& transportesGanhoCapital()
{
    using E = EsquemaJSON<TransportesGanhoCapital>;
    using T = TransportesGanhoCapital;
    // Five totals carried to the declaration, each an amount with two decimals.
    static const E esquema({
        E::valor(QStringLiteral("TotalExclusivo"), 2, &T::getTotalExclusivo, &T::setTotalExclusivo),
        E::valor(QStringLiteral("TotalPequenoValor"), 2, &T::getTotalPequenoValor, &T::setTotalPequenoValor),
        E::valor(QStringLiteral("TotalUnicoImovel"), 2, &T::getTotalUnicoImovel, &T::setTotalUnicoImovel),
        E::valor(QStringLiteral("TotalReducao"), 2, &T::getTotalReducao, &T::setTotalReducao),
        E::valor(QStringLiteral("TotalImpostoPago"), 2, &T::getTotalImpostoPago, &T::setTotalImpostoPago),
    });
    return esquema;
}

const EsquemaJSON<Conteudo::DemonstrativoGanhosCapital>& ganhosCapital()
{
    using E = EsquemaJSON<Conteudo::DemonstrativoGanhosCapital>;
    // The capital-gains demonstrative: the carried totals and one list per kind of good, with each
    // item read by the schema of its kind.
    static const E esquema({
        E::objeto(QStringLiteral("TransportesMovo"), transportesGanhoCapital(),
                  [](auto& g) -> auto& { return g.transportes; })
            .nota(QStringLiteral("totais transportados para a declaração")),
        E::lista(QStringLiteral("BensImoveis"), bemImovel(), [](auto& g) -> auto& { return g.imoveis; }),
        E::lista(QStringLiteral("BensMoveis"), bemMovel(), [](auto& g) -> auto& { return g.moveis; }),
        E::lista(QStringLiteral("BensParticipacao"), participacao(), [](auto& g) -> auto& { return g.participacoes; }),
    });
    return esquema;
}

// --- Foreign-currency gains --------------------------------------------------

const EsquemaJSON<IdentificacaoVC>& identificacaoVC()
{
    using E = EsquemaJSON<IdentificacaoVC>;
    using I = IdentificacaoVC;
    // Identification of a good sold under the foreign-currency rules: buyer, good, address and
    // operation as text, two dates as dd/mm/aaaa or null, and IndicadorPrestacao as true or false.
    static const E esquema({
        E::texto(QStringLiteral("NomeAdquirente"), &I::getNomeAdquirente, &I::setNomeAdquirente),
        E::texto(QStringLiteral("NumeroAdquirente"), &I::getNumeroAdquirente, &I::setNumeroAdquirente),
        E::texto(QStringLiteral("DescricaoBem"), &I::getDescricaoBem, &I::setDescricaoBem),
        E::texto(QStringLiteral("EnderecoBem"), &I::getEnderecoBem, &I::setEnderecoBem),
        E::texto(QStringLiteral("DescricaoOperacao"), &I::getDescricaoOperacao, &I::setDescricaoOperacao),
        E::data(QStringLiteral("DataAquisicao"), &I::getDataAquisicao, &I::setDataAquisicao),
        E::data(QStringLiteral("DataAlienacao"), &I::getDataAlienacao, &I::setDataAlienacao),
        E::booleano(QStringLiteral("IndicadorPrestacao"), &I::getIndicadorPrestacao, &I::setIndicadorPrestacao),
    });
    return esquema;
}

// Instalment fields shared by the reais and the dollar parcel lists: the receipt date, NumeroOrdem
// up to kInteiro, and seven amounts with two decimals.
template <class T>
std::vector<typename EsquemaJSON<T>::Campo> camposPrazo()
{
    using E = EsquemaJSON<T>;
    return {
        E::data(QStringLiteral("DataRecebimentoParcela"), &T::getDataRecebimentoParcela, &T::setDataRecebimentoParcela),
        E::inteiro(QStringLiteral("NumeroOrdem"), 0, kInteiro, &T::getNumeroOrdem, &T::setNumeroOrdem),
        E::valor(QStringLiteral("RecebidoParcela"), 2, &T::getRecebidoParcela, &T::setRecebidoParcela),
        E::valor(QStringLiteral("CustoParcela"), 2, &T::getCustoParcela, &T::setCustoParcela),
        E::valor(QStringLiteral("GanhoCapital1Parcela"), 2, &T::getGanhoCapital1Parcela, &T::setGanhoCapital1Parcela),
        E::valor(QStringLiteral("ReducaoParcela"), 2, &T::getReducaoParcela, &T::setReducaoParcela),
        E::valor(QStringLiteral("GanhoCapital2Parcela"), 2, &T::getGanhoCapital2Parcela, &T::setGanhoCapital2Parcela),
        E::valor(QStringLiteral("ImpostoDevidoParcela"), 2, &T::getImpostoDevidoParcela, &T::setImpostoDevidoParcela),
        E::valor(QStringLiteral("ImpostoPagoParcela"), 2, &T::getImpostoPagoParcela, &T::setImpostoPagoParcela),
    };
}

const EsquemaJSON<PrazoVC>& prazoReal()
{
    // Parcels in reais take only the shared instalment fields.
    static const EsquemaJSON<PrazoVC> esquema(camposPrazo<PrazoVC>());
    return esquema;
}

const EsquemaJSON<PrazoVCEstrangeira>& prazoEstrangeiro()
{
    using T = PrazoVCEstrangeira;
    using E = EsquemaJSON<T>;
    // Parcels in dollars add the exchange rate and the first gain converted to reais, after the
    // shared fields.
    static const E esquema(juntar(camposPrazo<T>(),
        {
            // An exchange rate keeps four decimals.
            E::valor(QStringLiteral("CotacaoDolar"), 4, &T::getCotacaoDolar, &T::setCotacaoDolar),
            E::valor(QStringLiteral("GanhoCapital1Real"), 2, &T::getGanhoCapital1Real, &T::setGanhoCapital1Real),
        }));
    return esquema;
}

// The ten amounts both kinds of computation share. camposApuracaoReal and
// camposApuracaoEstrangeira extend them, and each of those serves twice: for a whole item of one
// currency, and for that currency's part of a mixed item.
template <class T>
std::vector<typename EsquemaJSON<T>::Campo> camposApuracao()
{
    using E = EsquemaJSON<T>;
    return {
        E::valor(QStringLiteral("Aquisicao"), 2, &T::getAquisicao, &T::setAquisicao),
        E::valor(QStringLiteral("Alienacao"), 2, &T::getAlienacao, &T::setAlienacao),
        E::valor(QStringLiteral("TotalRecebidoParcelas"), 2, &T::getTotalRecebidoParcelas, &T::setTotalRecebidoParcelas),
        E::valor(QStringLiteral("TotalCustoParcelas"), 2, &T::getTotalCustoParcelas, &T::setTotalCustoParcelas),
        E::valor(QStringLiteral("GanhoCapital1"), 2, &T::getGanhoCapital1, &T::setGanhoCapital1),
        E::valor(QStringLiteral("TotalReducao"), 2, &T::getTotalReducao, &T::setTotalReducao),
        E::valor(QStringLiteral("GanhoCapital2"), 2, &T::getGanhoCapital2, &T::setGanhoCapital2),
        E::valor(QStringLiteral("TotalImpostoDevido"), 2, &T::getTotalImpostoDevido, &T::setTotalImpostoDevido),
        E::valor(QStringLiteral("TotalImpostoPago"), 2, &T::getTotalImpostoPago, &T::setTotalImpostoPago),
        E::valor(QStringLiteral("GanhoCapital3"), 2, &T::getGanhoCapital3, &T::setGanhoCapital3),
    };
}

template <class T>
std::vector<typename EsquemaJSON<T>::Campo> camposApuracaoReal()
{
    using E = EsquemaJSON<T>;
    // Adds the last-parcel adjustment and the parcels in reais. The result fills
    // VariacaoCambialReais items and the ApuracaoReal part of a mixed item.
    return juntar(camposApuracao<T>(),
        {
            E::booleano(QStringLiteral("IndUltimaParcela"), &T::getIndUltimaParcela, &T::setIndUltimaParcela),
            E::valor(QStringLiteral("ReducaoAjuste"), 2, &T::getReducaoAjuste, &T::setReducaoAjuste),
            E::valor(QStringLiteral("GanhoCapital4"), 2, &T::getGanhoCapital4, &T::setGanhoCapital4),
            E::valor(QStringLiteral("ImpostoAjuste"), 2, &T::getImpostoAjuste, &T::setImpostoAjuste),
            E::valor(QStringLiteral("SaldoImpostoAjuste"), 2, &T::getSaldoImpostoAjuste, &T::setSaldoImpostoAjuste),
            E::valor(QStringLiteral("ImpostoPagoAjuste"), 2, &T::getImpostoPagoAjuste, &T::setImpostoPagoAjuste),
            E::booleano(QStringLiteral("IndFichaAjuste"), &T::getIndFichaAjuste, &T::setIndFichaAjuste),
            E::data(QStringLiteral("DataUltimaParcela"), &T::getDataUltimaParcela, &T::setDataUltimaParcela),
            E::lista(QStringLiteral("ColecaoPrazoVCReal"), prazoReal(),
                     [](auto& a) -> auto& { return a.getColecaoPrazoVCReal(); })
                .nota(QStringLiteral("parcelas recebidas, em reais")),
        });
}

template <class T>
std::vector<typename EsquemaJSON<T>::Campo> camposApuracaoEstrangeira()
{
    using E = EsquemaJSON<T>;
    // Adds the spot rate at four decimals, the gain in reais and the parcels in dollars. The
    // result is used by VariacaoCambialMEstrangeira items and by the ApuracaoEstrangeira part of a
    // mixed item.
    return juntar(camposApuracao<T>(),
        {
            E::valor(QStringLiteral("CotacaoVista"), 4, &T::getCotacaoVista, &T::setCotacaoVista),
            E::valor(QStringLiteral("GanhoCapital1Reais"), 2, &T::getGanhoCapital1Reais, &T::setGanhoCapital1Reais),
            E::lista(QStringLiteral("ColecaoPrazoVCE"), prazoEstrangeiro(),
                     [](auto& a) -> auto& { return a.getColecaoPrazoVCE(); })
                .nota(QStringLiteral("parcelas recebidas, em dólares")),
        });
}

// A one-field helper: NumeroItem as a whole number up to kInteiro, for the item types that carry
// one.
template <class T>
typename EsquemaJSON<T>::Campo numeroItem()
{
    return EsquemaJSON<T>::inteiro(QStringLiteral("NumeroItem"), 0, kInteiro, &T::getNumeroItem, &T::setNumeroItem);
}

// The item's IdentificacaoVC, filled in place through the reference its getter returns.
template <class T>
typename EsquemaJSON<T>::Campo identificacaoDoItem()
{
    return EsquemaJSON<T>::objeto(QStringLiteral("IdentificacaoVC"), identificacaoVC(),
                                  [](auto& v) -> auto& { return v.getIdentificacaoVC(); });
}

const EsquemaJSON<VariacaoCambialReais>& variacaoReais()
{
    using T = VariacaoCambialReais;
    // Key order: NumeroItem, then the computation fields, then IdentificacaoVC. The braced
    // one-field lists become vectors inside juntar.
    static const EsquemaJSON<T> esquema(
        juntar(juntar({numeroItem<T>()}, camposApuracaoReal<T>()), {identificacaoDoItem<T>()}));
    return esquema;
}

const EsquemaJSON<VariacaoCambialMEstrangeira>& variacaoEstrangeira()
{
    using T = VariacaoCambialMEstrangeira;
    // The same order, for goods bought with foreign-currency income.
    static const EsquemaJSON<T> esquema(
        juntar(juntar({numeroItem<T>()}, camposApuracaoEstrangeira<T>()), {identificacaoDoItem<T>()}));
    return esquema;
}

const EsquemaJSON<ApuracaoVCReal>& apuracaoReal()
{
    // There is no NumeroItem or IdentificacaoVC here: as the part of a mixed item, those belong to
    // the item.
    static const EsquemaJSON<ApuracaoVCReal> esquema(camposApuracaoReal<ApuracaoVCReal>());
    return esquema;
}

const EsquemaJSON<ApuracaoVCEstrangeira>& apuracaoEstrangeira()
{
    // The foreign-currency part of a mixed item, likewise without number or identification.
    static const EsquemaJSON<ApuracaoVCEstrangeira> esquema(camposApuracaoEstrangeira<ApuracaoVCEstrangeira>());
    return esquema;
}

const EsquemaJSON<ImpostoConsolidadoMistoVC>& impostoConsolidado()
{
    using E = EsquemaJSON<ImpostoConsolidadoMistoVC>;
    using I = ImpostoConsolidadoMistoVC;
    // One dated line of consolidated tax for a mixed item: the two partial taxes and their
    // consolidation.
    static const E esquema({
        E::data(QStringLiteral("Data"), &I::getData, &I::setData),
        E::valor(QStringLiteral("Imposto1"), 2, &I::getImposto1, &I::setImposto1),
        E::valor(QStringLiteral("Imposto2"), 2, &I::getImposto2, &I::setImposto2),
        E::valor(QStringLiteral("ImpostoConsolidado"), 2, &I::getImpostoConsolidado, &I::setImpostoConsolidado),
    });
    return esquema;
}

const EsquemaJSON<VariacaoCambialMista>& variacaoMista()
{
    using T = VariacaoCambialMista;
    using E = EsquemaJSON<T>;
    // A mixed item keeps one number and one identification, and splits the computation into two
    // nested objects, one per currency, read with the part schemas. It also holds its list of
    // consolidated-tax lines.
    static const E esquema({
        numeroItem<T>(),
        identificacaoDoItem<T>(),
        E::objeto(QStringLiteral("ApuracaoReal"), apuracaoReal(), [](auto& v) -> auto& { return v.getApuracaoReal(); })
            .nota(QStringLiteral("parte adquirida em reais")),
        E::objeto(QStringLiteral("ApuracaoEstrangeira"), apuracaoEstrangeira(),
                  [](auto& v) -> auto& { return v.getApuracaoEstrangeira(); })
            .nota(QStringLiteral("parte adquirida em moeda estrangeira")),
        E::lista(QStringLiteral("ColecaoICM"), impostoConsolidado(), [](auto& v) -> auto& { return v.getColecaoICM(); })
            .nota(QStringLiteral("imposto consolidado")),
    });
    return esquema;
}

const EsquemaJSON<CustoAlienacaoEspecie>& venda()
{
    using E = EsquemaJSON<CustoAlienacaoEspecie>;
    using C = CustoAlienacaoEspecie;
    // One sale of foreign currency held in cash. Here QuantidadeAlienada is an amount with two
    // decimals, not a whole number as in custoAquisicao.
    static const E esquema({
        E::inteiro(QStringLiteral("NumeroItem"), 0, kInteiro, &C::getNumeroItem, &C::setNumeroItem),
        E::texto(QStringLiteral("NomeAdquirente"), &C::getNomeAdquirente, &C::setNomeAdquirente),
        E::texto(QStringLiteral("Adquirente"), &C::getAdquirente, &C::setAdquirente),
        E::data(QStringLiteral("DataAlienacao"), &C::getDataAlienacao, &C::setDataAlienacao),
        E::valor(QStringLiteral("Alienacao"), 2, &C::getAlienacao, &C::setAlienacao),
        E::valor(QStringLiteral("QuantidadeAlienada"), 2, &C::getQuantidadeAlienada, &C::setQuantidadeAlienada),
        E::valor(QStringLiteral("Custo"), 2, &C::getCusto, &C::setCusto),
        E::valor(QStringLiteral("CustoTotal"), 2, &C::getCustoTotal, &C::setCustoTotal),
        E::valor(QStringLiteral("GanhoCapital"), 2, &C::getGanhoCapital, &C::setGanhoCapital),
    });
    return esquema;
}

const EsquemaJSON<Especie>& especie()
{
    using E = EsquemaJSON<Especie>;
    // One foreign currency held in cash: its country and currency names, the gain and tax, and its
    // sales.
    static const E esquema({
        numeroItem<Especie>(),
        E::texto(QStringLiteral("NomePais"), &Especie::getNomePais, &Especie::setNomePais),
        E::texto(QStringLiteral("NomeMoeda"), &Especie::getNomeMoeda, &Especie::setNomeMoeda),
        E::valor(QStringLiteral("GanhoCapital"), 2, &Especie::getGanhoCapital, &Especie::setGanhoCapital),
        E::valor(QStringLiteral("Imposto"), 2, &Especie::getImposto, &Especie::setImposto),
        E::lista(QStringLiteral("ColecaoCAE"), venda(), [](auto& e) -> auto& { return e.getColecaoCAE(); })
            .nota(QStringLiteral("vendas da moeda")),
    });
    return esquema;
}

const EsquemaJSON<TransportesVariacaoCambial>& transportesVariacaoCambial()
{
    using E = EsquemaJSON<TransportesVariacaoCambial>;
    using T = TransportesVariacaoCambial;
    // Five totals carried to the declaration from the foreign-currency demonstrative, each with
    // two decimals.
    static const E esquema({
        E::valor(QStringLiteral("IsentoBens"), 2, &T::getIsentoBens, &T::setIsentoBens),
        E::valor(QStringLiteral("ImpostoBens"), 2, &T::getImpostoBens, &T::setImpostoBens),
        E::valor(QStringLiteral("ExclusivoBens"), 2, &T::getExclusivoBens, &T::setExclusivoBens),
        E::valor(QStringLiteral("ImpostoEspecie"), 2, &T::getImpostoEspecie, &T::setImpostoEspecie),
        E::valor(QStringLiteral("ExclusivoEspecie"), 2, &T::getExclusivoEspecie, &T::setExclusivoEspecie),
    });
    return esquema;
}

const EsquemaJSON<Conteudo::DemonstrativoVariacaoCambial>& variacaoCambial()
{
    using E = EsquemaJSON<Conteudo::DemonstrativoVariacaoCambial>;
    // The foreign-currency demonstrative: the totals and one list per origin of the money, each
    // list with its own item schema. The keys REAIS, ESTRANGEIRAS, MISTAS and ESPECIES are matched
    // exactly as written, in capitals.
    static const E esquema({
        E::objeto(QStringLiteral("TransportesVC"), transportesVariacaoCambial(),
                  [](auto& v) -> auto& { return v.transportes; })
            .nota(QStringLiteral("totais transportados para a declaração")),
        E::lista(QStringLiteral("REAIS"), variacaoReais(), [](auto& v) -> auto& { return v.reais; })
            .nota(QStringLiteral("bens adquiridos com rendimentos em reais")),
        E::lista(QStringLiteral("ESTRANGEIRAS"), variacaoEstrangeira(), [](auto& v) -> auto& { return v.estrangeiras; })
            .nota(QStringLiteral("bens adquiridos com rendimentos em moeda estrangeira")),
        E::lista(QStringLiteral("MISTAS"), variacaoMista(), [](auto& v) -> auto& { return v.mistas; })
            .nota(QStringLiteral("bens adquiridos com rendimentos nas duas moedas")),
        E::lista(QStringLiteral("ESPECIES"), especie(), [](auto& v) -> auto& { return v.especies; })
            .nota(QStringLiteral("moeda estrangeira em espécie")),
    });
    return esquema;
}

} // namespace

// The root schema. ImportadorDeclaracaoJSON::ler applies it with an empty path, so top-level keys
// appear bare in refusals, as in IdDeclaracao.CPF.
const EsquemaJSON<ConteudoDeclaracao>& MapaDeclaracaoJSON::declaracao()
{
    using E = EsquemaJSON<Conteudo>;
    // Built in a lambda that runs once, because the DadosDeclaracao field needs its reader wrapped
    // before it goes into the list.
    static const E esquema = [] {
        // The general data hold the full model's values only for a
        // declaration of that model, which the identity, read first, tells.
        E::Campo dados = E::objeto(QStringLiteral("DadosDeclaracao"), dadosGerais(), [](auto& c) -> auto& { return c.dados; });
        // The init-capture copies the original reader before the assignment replaces dados.ler.
        // Calling dados.ler from inside the wrapper would reach the wrapper itself and never end.
        dados.ler = [ler = dados.ler](Conteudo& c, const QJsonValue& valor, const QString& caminho) {
            // Set before delegating, so that dadosGerais's quando sees the model. With
            // IdDeclaracao.Completa false, a DadosDeclaracao.Completa object is refused; with
            // true, it is read into the same DadosGerais.
            c.dados.completa = c.id.isCompleta();
            ler(c, valor, caminho);
        };
        // formato and versao are fixed to kFormato and kVersao and marked obrigatoria.
        // IdDeclaracao comes before every field that reads c.id: the DadosDeclaracao wrapper,
        // Pagamento's CPF and the quando gates. Five keys are gated to the full model,
        // RendImpostoPago to the simplified one, and the rest are taken in either. RendsPF and
        // RendaVariaveis build one item per position, with a count of twelve.
        return E({
            E::constante(QStringLiteral("formato"), kFormato).obrigatoria(),
            E::constante(QStringLiteral("versao"), kVersao).obrigatoria(),
            E::objeto(QStringLiteral("IdDeclaracao"), identidade(), [](auto& c) -> auto& { return c.id; })
                .obrigatoria()
                .nota(QStringLiteral("Identificação da declaração")),
            dados.nota(QStringLiteral("Outras Informações Obrigatórias, quotas, conta para restituição")),
            E::objeto(QStringLiteral("Contribuinte"), contribuinte(), [](auto& c) -> auto& { return c.contribuinte; })
                .nota(Contribuinte::kFicha + QStringLiteral(", com endereço e cônjuge")),
            E::objeto(QStringLiteral("RendsPJ"), rendimentosPJ(), [](auto& c) -> auto& { return c.rendimentosPJ; })
                .nota(QStringLiteral("Rendimentos Tributáveis Recebidos de PJ, do titular e dos dependentes")),
            E::lista(QStringLiteral("RendsPF"), rendimentoPF(), [](auto& c) -> auto& { return c.rendimentosPF; },
                     [](const Conteudo&, qsizetype mes) { return RendimentoPFExterior(static_cast<int>(mes)); }, 12)
                .quando(completa, kSoCompleta)
                .nota(RendimentoPFExterior::kFicha + QStringLiteral(" (modelo completo)")),
            E::objeto(QStringLiteral("RendimentosIsento"), isentos(), [](auto& c) -> auto& { return c.isentos; })
                .quando(completa, kSoCompleta)
                .nota(RendIsentosNaoTributaveis::kFicha + QStringLiteral(" (modelo completo)")),
            E::objeto(QStringLiteral("RendTribExclusiva"), exclusivos(), [](auto& c) -> auto& { return c.exclusivos; })
                .quando(completa, kSoCompleta)
                .nota(RendTribExclusiva::kFicha + QStringLiteral(" (modelo completo)")),
            E::lista(QStringLiteral("Dependentes"), dependente(), [](auto& c) -> auto& { return c.dependentes; })
                .quando(completa, kSoCompleta)
                .nota(Dependente::kFicha + QStringLiteral(" (modelo completo)")),
            E::lista(QStringLiteral("Pagamentos"), pagamento(), [](auto& c) -> auto& { return c.pagamentos; },
                     [](const Conteudo& c, qsizetype) { return Pagamento(c.id.getCPF()); })
                .quando(completa, kSoCompleta)
                .nota(Pagamento::kFicha + QStringLiteral(" (modelo completo)")),
            E::lista(QStringLiteral("Bens"), bem(), [](auto& c) -> auto& { return c.bens; }).nota(Bem::kFicha),
            E::lista(QStringLiteral("Dividas"), divida(), [](auto& c) -> auto& { return c.dividas; }).nota(Divida::kFicha),
            E::objeto(QStringLiteral("Inventariante"), inventariante(), [](auto& c) -> auto& { return c.inventariante; })
                .nota(Inventariante::kFicha),
            E::lista(QStringLiteral("RendaVariaveis"), rendaVariavel(), [](auto& c) -> auto& { return c.rendaVariavel; },
                     [](const Conteudo&, qsizetype mes) { return RendaVariavel(static_cast<int>(mes)); }, 12)
                .nota(RendaVariavel::kFicha + QStringLiteral(", os doze meses")),
            E::objeto(QStringLiteral("RendImpostoPago"), impostoPago(), [](auto& c) -> auto& { return c.impostoPago; })
                .quando(simplificada, kSoSimplificada)
                .nota(RendImpostoPago::kFicha + QStringLiteral(" (modelo simplificado)")),
            E::objeto(QStringLiteral("ATIVIDADERURAL_BRASIL"), ruralBrasil(), [](auto& c) -> auto& { return c.ruralBrasil; })
                .nota(QStringLiteral("Demonstrativo da Atividade Rural - Brasil")),
            E::objeto(QStringLiteral("ATIVIDADERURAL_EXTERIOR"), ruralExterior(),
                      [](auto& c) -> auto& { return c.ruralExterior; })
                .nota(QStringLiteral("Demonstrativo da Atividade Rural - Exterior")),
            E::objeto(QStringLiteral("GanhosCapital"), ganhosCapital(), [](auto& c) -> auto& { return c.ganhosCapital; })
                .nota(QStringLiteral("Demonstrativo de Ganhos de Capital (importado do programa de ganhos de capital)")),
            E::objeto(QStringLiteral("VariacaoCambial"), variacaoCambial(),
                      [](auto& c) -> auto& { return c.variacaoCambial; })
                .nota(QStringLiteral("Demonstrativo de Ganhos de Capital em Moeda Estrangeira (importado do programa de "
                                     "moeda estrangeira)")),
        });
    }();
    return esquema;
}

// Writes the root's keys as Markdown. First comes one table of the top-level keys that have no
// nested schema. Then, for each key that has one, a heading with its note, a table header, a row
// for the key itself, and the rows its nested schema writes through documentar.
QString MapaDeclaracaoJSON::documentacao()
{
    // linhas collects the sections and documento collects the rows of the first table. Both fill
    // in the same loop, but the first table is written ahead of the sections.
    QStringList linhas;
    const QString cabecalho = QStringLiteral("| Chave | Tipo | Nota |\n|---|---|---|");
    QStringList documento;
    for (const DescricaoEsquemaJSON::Chave& chave : declaracao().chaves()) {
        // Keys with no nested schema go to the first table with their type and note.
        if (!chave.filho) {
            documento << QStringLiteral("| `") + chave.nome + QStringLiteral("` | ") + chave.tipo + QStringLiteral(" | ")
                    + chave.nota + QStringLiteral(" |");
            continue;
        }
        // The empty QStrings become blank lines when joined, so the heading stands apart from the
        // tables.
        linhas << QString() << QStringLiteral("### `") + chave.nome + QStringLiteral("`: ") + chave.nota << QString()
               << cabecalho;
        // The note column is left empty, because the note is already in the heading just above.
        linhas << QStringLiteral("| `") + chave.nome + QStringLiteral("` | ") + chave.tipo + QStringLiteral(" |  |");
        // A list passes its key with brackets as the prefix, as in Bens[], while an object passes
        // its bare key, as in Contribuinte.
        chave.filho->documentar(chave.nome + (chave.lista ? QStringLiteral("[]") : QString()), linhas);
    }
    // Gives the title, the first table's header and rows, and then every section in root order,
    // each part ending with a newline.
    return QStringLiteral("### O documento\n\n") + cabecalho + u'\n' + documento.join(u'\n') + u'\n'
        + linhas.join(u'\n') + u'\n';
}
