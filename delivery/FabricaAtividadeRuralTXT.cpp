/*
 * Moves a rural activity register to and from the declaration records "50" to "56". criarRegistros
 * walks the register side by side and builds one record per item; within each record type,
 * Brazil's records come before those abroad. recuperar reads each type back through the
 * FonteRegistros callback, fills the register's lists and saves them. importarAnterior carries
 * part of the Brazilian side of last year's file into this year's register. When reading, the side
 * of a record comes from its IN_EXTERIOR field.
 */
#include "FabricaAtividadeRuralTXT.h"

#include "LeiautesTXT.h"
#include "RegistroPreenchido.h"
#include "TRegistroVAXOTXT.h"

#include "model/CadastroAtividadeRural.h"

#include <memory>

namespace {

// The order of the sides in the output: within each record type, Brazil's records are written
// before those abroad.
constexpr int kLados[] = {LadoAR::kBrasil, LadoAR::kExterior};

// A record of the declaration file with the declarant's CPF and, when the
// layout has one, the side it belongs to. Every one is optional: one without
// values is left out by the document.
class Rural : public RegistroPreenchido {
public:
    Rural(const QString& tipo, const IdDeclaracao& id, int lado = -1)
        : RegistroPreenchido(std::make_unique<TRegistroVAXOTXT>(LeiautesTXT::kFamiliaDeclaracao, tipo, true),
                             id.getCPF())
    {
        // A negative side leaves IN_EXTERIOR unset, as in the country records "56".
        if (lado >= 0)
            inteiro(QStringLiteral("IN_EXTERIOR"), lado);
    }
};

double decimal(const TRegistroTXT& registro, const char* campo)
{
    return registro.campo(QString::fromLatin1(campo)).getDecimal();
}

QString texto(const TRegistroTXT& registro, const char* campo)
{
    // Surrounding spaces are trimmed, so a blank fixed-width field reads as an empty text.
    return registro.campo(QString::fromLatin1(campo)).getTexto().trimmed();
}

int inteiro(const TRegistroTXT& registro, const char* campo)
{
    return registro.campo(QString::fromLatin1(campo)).getInteiro();
}

// A code of a numeric field as the tables write it: two digits, or nothing
// when the field held zero.
QString codigo(const TRegistroTXT& registro, const char* campo, int digitos)
{
    const int valor = inteiro(registro, campo);
    // Example: 7 with two digits gives "07", 105 with three gives "105", and 0 gives an empty text
    // rather than "00".
    return valor == 0 ? QString() : QString::number(valor).rightJustified(digitos, u'0');
}

// The side of a record: "1" is abroad, anything else Brazil.
int ladoDe(const TRegistroTXT& registro)
{
    // A blank or "0" field, or any other value but "1", counts as Brazil.
    return texto(registro, "IN_EXTERIOR") == u"1" ? LadoAR::kExterior : LadoAR::kBrasil;
}

void escreverImoveis(CadastroAtividadeRural& rural, const IdDeclaracao& id, int lado, ListaRegistrosTXT& lista)
{
    // The properties are written in the order they were included.
    for (const IdentificacaoAR* imovel : rural.identificacao().recuperar(id, lado, kOrdemInclusao)->itens()) {
        Rural(QStringLiteral("50"), id, lado)
            .texto("NR_INCRA", imovel->getNumeroWJB())
            .texto("NM_IMOVEL", imovel->getNomeImovel())
            .texto("NM_LOCAL", imovel->getLocalizacaoImovel())
            .decimal("QT_AREA", imovel->getArea())
            .decimal("PC_PARTIC", imovel->getParticipacao())
            .texto("CD_EXPLOR", imovel->getCondicaoExploracao())
            .texto("CD_ATIV", imovel->getCodigo())
            .adicionarA(lista);
    }
}

void escreverResultado(CadastroAtividadeRural& rural, const IdDeclaracao& id, int lado, ListaRegistrosTXT& lista)
{
    // The totals come from the register's own computation; only the previous year's loss, the
    // revenue from future delivery and the advance are taken as typed.
    const CadastroResultadoAR::Apuracao a = rural.resultado().apurar(id, lado);
    const ResultadoAR& digitado = rural.resultado().getResultado(id, lado);
    Rural(QStringLiteral("52"), id, lado)
        .decimal("VR_RECTOTAL", a.receitaBruta)
        .decimal("VR_DESPTOTAL", a.despesas)
        .decimal("VR_RES1", a.resultadoI)
        .decimal("VR_PREJEXERCANT", digitado.getPrejuizoExercicioAnterior())
        .decimal("VR_RESAPOS", a.resultadoAposCompensacao)
        .decimal("VR_OPCAO", a.arbitramento)
        .decimal("VR_RESTRIB", a.resultadoTributavel)
        .decimal("VR_PREJUIZO", a.prejuizoCompensar)
        .decimal("VR_RECVENDAFUTURA", digitado.getReceitaRecebidaAnoAtualVendaEntregaFutura())
        .decimal("VR_ADIANT", digitado.getValorAdiantamentoAteAnoAnterior())
        .decimal("VR_RESNAOTRIBAR", a.resultadoNaoTributavel)
        .adicionarA(lista);
}

void escreverRebanho(CadastroAtividadeRural& rural, const IdDeclaracao& id, int lado, ListaRegistrosTXT& lista)
{
    for (const RebanhoAR& especie : rural.rebanho().recuperar(id, lado).getRebanhos()) {
        // The head counts are whole numbers written into decimal fields; lerRebanho rounds them
        // back.
        Rural(QStringLiteral("53"), id, lado)
            .inteiro("CD_ESPEC", especie.getCodigo())
            .decimal("QT_INIC", static_cast<double>(especie.getEstoqueInicial()))
            .decimal("QT_COMPRA", static_cast<double>(especie.getAquisicoes()))
            .decimal("QT_NASCIM", static_cast<double>(especie.getNascidos()))
            .decimal("QT_PERDA", static_cast<double>(especie.getConsumosPerdas()))
            .decimal("QT_VENDA", static_cast<double>(especie.getVendas()))
            .decimal("QT_ESTFINAL", static_cast<double>(especie.getEstoqueFinal()))
            .adicionarA(lista);
    }
}

void escreverBens(CadastroAtividadeRural& rural, const IdDeclaracao& id, int lado, ListaRegistrosTXT& lista)
{
    for (const BemAR* bem : rural.bens().recuperar(id, lado, kOrdemInclusao)->itens()) {
        Rural(QStringLiteral("54"), id, lado)
            .inteiro("CD_PAIS", bem->getPaisBem())
            .texto("CD_BEMAR", bem->getCodigo())
            .texto("TX_BEM", bem->getDiscriminacao())
            .decimal("VR_BEM", bem->getValorAnoAtual())
            .adicionarA(lista);
    }
}

void escreverDividas(CadastroAtividadeRural& rural, const IdDeclaracao& id, int lado, ListaRegistrosTXT& lista)
{
    for (const DividaAR* divida : rural.dividas().recuperar(id, lado, kOrdemInclusao)->itens()) {
        Rural(QStringLiteral("55"), id, lado)
            .texto("TX_DIVIDA", divida->getDiscriminacao())
            .decimal("VR_DIVATE", divida->getContraidaAnoAnterior())
            .decimal("VR_DIVATU", divida->getContraidaAnoAtual())
            .decimal("VR_DIVPAG", divida->getPagaAnoAtual())
            .adicionarA(lista);
    }
}

std::unique_ptr<IdentificacaoAR> lerImovel(const TRegistroTXT& r, int lado)
{
    auto imovel = std::make_unique<IdentificacaoAR>();
    // The activity code is not read here: recuperar keeps the trimmed text as typed, while
    // importarAnterior pads it to two digits.
    imovel->setPais(LadoAR::pais(lado));
    imovel->setNumeroWJB(texto(r, "NR_INCRA"));
    imovel->setNomeImovel(texto(r, "NM_IMOVEL"));
    imovel->setLocalizacaoImovel(texto(r, "NM_LOCAL"));
    imovel->setArea(decimal(r, "QT_AREA"));
    imovel->setParticipacao(decimal(r, "PC_PARTIC"));
    imovel->setCondicaoExploracao(texto(r, "CD_EXPLOR"));
    return imovel;
}

void lerRebanho(RebanhoAR& especie, const TRegistroTXT& r)
{
    // qRound64 turns each decimal field back into a whole count, so 12.0 becomes 12.
    especie.setEstoqueInicial(qRound64(decimal(r, "QT_INIC")));
    especie.setAquisicoes(qRound64(decimal(r, "QT_COMPRA")));
    especie.setNascidos(qRound64(decimal(r, "QT_NASCIM")));
    especie.setConsumosPerdas(qRound64(decimal(r, "QT_PERDA")));
    especie.setVendas(qRound64(decimal(r, "QT_VENDA")));
}

} // namespace

ListaRegistrosTXT FabricaAtividadeRuralTXT::criarRegistros(CadastroAtividadeRural& rural, const IdDeclaracao& id)
{
    ListaRegistrosTXT lista;
    // Properties from both sides come first in the list, ahead of the monthly records.
    for (const int lado : kLados)
        escreverImoveis(rural, id, lado, lista);

    const ColecaoReceitasDespesasAR& meses = rural.receitasDespesas().getMeses(id);
    for (const ReceitaDespesaAR& mes : meses.getMeses()) {
        // There is one set of monthly figures, written on the Brazil side.
        Rural(QStringLiteral("51"), id, LadoAR::kBrasil)
            .inteiro("NR_MES", mes.getMes())
            .decimal("VR_DESP", mes.getDespesaCusteioInvestimento())
            .decimal("VR_REC", mes.getReceitaBrutaMensal())
            .adicionarA(lista);
    }

    for (const int lado : kLados)
        escreverResultado(rural, id, lado, lista);
    for (const int lado : kLados)
        escreverRebanho(rural, id, lado, lista);
    for (const int lado : kLados)
        escreverBens(rural, id, lado, lista);
    for (const int lado : kLados)
        escreverDividas(rural, id, lado, lista);

    for (const ReceitaDespesaExteriorAR* pais : rural.receitasDespesasExterior().recuperar(id)->itens()) {
        Rural(QStringLiteral("56"), id)
            .inteiro("CD_PAIS", pais->getCodigoPais().trimmed().toInt())
            .decimal("RECEITABRUTA", pais->getReceitaBrutaTotal())
            .decimal("DESPCUSTEIO", pais->getDespesaCusteioInvestimento())
            .decimal("RESORIGINAL", pais->getResultadoMoedaOriginal())
            .decimal("RESDOLAR", pais->getResultadoDolar())
            .adicionarA(lista);
    }
    return lista;
}

void FabricaAtividadeRuralTXT::recuperar(CadastroAtividadeRural& rural, const IdDeclaracao& id,
                                         const FonteRegistros& fonte)
{
    // Every list is brought up to date first: a side without records is
    // still saved, and saving asks for the loaded list.
    rural.carregar(id);
    // Each property joins the side given by its own record, so the records of both sides can be
    // mixed in the source.
    for (const auto& r : fonte(QStringLiteral("50"))) {
        const int lado = ladoDe(*r);
        auto imovel = lerImovel(*r, lado);
        imovel->setCodigo(texto(*r, "CD_ATIV"));
        rural.identificacao().incluir(id, std::move(imovel), lado);
    }
    // Both sides are saved, even a side with no records.
    for (const int lado : kLados)
        rural.identificacao().salvar(id, lado);

    ColecaoReceitasDespesasAR& meses = rural.receitasDespesas().getMeses(id);
    for (const auto& r : fonte(QStringLiteral("51"))) {
        ReceitaDespesaAR* mes = meses.getMes(inteiro(*r, "NR_MES"));
        // A month number the collection does not hold is skipped, so an out-of-range NR_MES loses
        // only that one record.
        if (!mes)
            continue;
        mes->setDespesaCusteioInvestimento(decimal(*r, "VR_DESP"));
        mes->setReceitaBrutaMensal(decimal(*r, "VR_REC"));
    }
    rural.receitasDespesas().salvar(id);

    for (const auto& r : fonte(QStringLiteral("56"))) {
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        // Example: a stored 5 comes back as "005", and 0 comes back as an empty code.
        pais->setCodigoPais(codigo(*r, "CD_PAIS", 3));
        pais->setReceitaBrutaTotal(decimal(*r, "RECEITABRUTA"));
        pais->setDespesaCusteioInvestimento(decimal(*r, "DESPCUSTEIO"));
        pais->setResultadoDolar(decimal(*r, "RESDOLAR"));
        rural.receitasDespesasExterior().incluir(id, std::move(pais));
    }
    rural.receitasDespesasExterior().salvar(id);

    for (const auto& r : fonte(QStringLiteral("52"))) {
        const int lado = ladoDe(*r);
        ResultadoAR& resultado = rural.resultado().getResultado(id, lado);
        resultado.setPrejuizoExercicioAnterior(decimal(*r, "VR_PREJEXERCANT"));
        resultado.setReceitaRecebidaAnoAtualVendaEntregaFutura(decimal(*r, "VR_RECVENDAFUTURA"));
        resultado.setValorAdiantamentoAteAnoAnterior(decimal(*r, "VR_ADIANT"));
        // Brazil's arbitration amount is 20% of its revenue, computed, not
        // typed: only abroad does the field hold the taxpayer's option.
        if (lado == LadoAR::kExterior)
            resultado.setOpcaoArbitramento(decimal(*r, "VR_OPCAO"));
        // Each side is written as its record is read, so a side with no "52" record is not written
        // here.
        rural.resultado().gravar(id, lado);
    }

    for (const auto& r : fonte(QStringLiteral("53"))) {
        const int lado = ladoDe(*r);
        // Only species the collection already lists are filled; an unknown species code is
        // skipped.
        if (RebanhoAR* especie = rural.rebanho().recuperar(id, lado).getRebanho(inteiro(*r, "CD_ESPEC")))
            lerRebanho(*especie, *r);
    }
    for (const int lado : kLados)
        rural.rebanho().salvar(id, lado);

    for (const auto& r : fonte(QStringLiteral("54"))) {
        const int lado = ladoDe(*r);
        auto bem = std::make_unique<BemAR>();
        bem->setPais(LadoAR::pais(lado));
        bem->setPaisBem(inteiro(*r, "CD_PAIS"));
        // The goods code is padded to two digits, so 3 becomes "03" and 0 becomes empty.
        bem->setCodigo(codigo(*r, "CD_BEMAR", 2));
        bem->setDiscriminacao(texto(*r, "TX_BEM"));
        bem->setValorAnoAtual(decimal(*r, "VR_BEM"));
        rural.bens().incluir(id, std::move(bem), lado);
    }
    for (const int lado : kLados)
        rural.bens().salvar(id, lado);

    for (const auto& r : fonte(QStringLiteral("55"))) {
        const int lado = ladoDe(*r);
        auto divida = std::make_unique<DividaAR>();
        divida->setPais(LadoAR::pais(lado));
        divida->setDiscriminacao(texto(*r, "TX_DIVIDA"));
        divida->setContraidaAnoAnterior(decimal(*r, "VR_DIVATE"));
        divida->setContraidaAnoAtual(decimal(*r, "VR_DIVATU"));
        divida->setPagaAnoAtual(decimal(*r, "VR_DIVPAG"));
        // Each debt joins the side given by its own record, and both sides are saved below.
        rural.dividas().incluir(id, std::move(divida), lado);
    }
    for (const int lado : kLados)
        rural.dividas().salvar(id, lado);
}

void FabricaAtividadeRuralTXT::importarAnterior(CadastroAtividadeRural& rural, const IdDeclaracao& id,
                                                const FonteRegistros& fonte)
{
    // Only Brazil's side is carried over from last year's file; every item is filed on that side.
    const int brasil = LadoAR::kBrasil;
    rural.carregar(id);
    for (const auto& r : fonte(QStringLiteral("50"))) {
        // Only "1" is skipped here, so a blank side counts as Brazil; for goods below, only "0"
        // passes, and for herds the side is read as a number.
        if (texto(*r, "IN_EXTERIOR") == u"1")
            continue;
        auto imovel = lerImovel(*r, brasil);
        // The activity code is padded to two digits, unlike in recuperar, which keeps the text as
        // typed.
        imovel->setCodigo(codigo(*r, "CD_ATIV", 2));
        rural.identificacao().incluir(id, std::move(imovel), brasil);
    }
    rural.identificacao().salvar(id, brasil);

    for (const auto& r : fonte(QStringLiteral("54"))) {
        if (texto(*r, "IN_EXTERIOR") != u"0")
            continue;
        // Only the code and description carry over; the good's country and its value stay as a new
        // item has them.
        auto bem = std::make_unique<BemAR>();
        bem->setPais(LadoAR::pais(brasil));
        bem->setCodigo(codigo(*r, "CD_BEMAR", 2));
        bem->setDiscriminacao(texto(*r, "TX_BEM"));
        rural.bens().incluir(id, std::move(bem), brasil);
    }
    rural.bens().salvar(id, brasil);

    // The collection is fetched once; its entries are changed in place and saved after the loop.
    ColecaoRebanhoAR& rebanho = rural.rebanho().recuperar(id, brasil);
    for (const auto& r : fonte(QStringLiteral("53"))) {
        if (inteiro(*r, "IN_EXTERIOR") != 0)
            continue;
        const qint64 estoqueFinal = qRound64(decimal(*r, "QT_ESTFINAL"));
        RebanhoAR* especie = rebanho.getRebanho(inteiro(*r, "CD_ESPEC"));
        // Last year's final stock becomes this year's opening stock: 40.4 rounds to 40, while zero
        // or a negative count leaves the species as it was.
        if (especie && estoqueFinal > 0)
            especie->setEstoqueInicial(estoqueFinal);
    }
    rural.rebanho().salvar(id, brasil);
}
