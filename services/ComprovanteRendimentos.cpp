/*
 * Checks one income statement and copies its amounts into the fichas of a declaration through the
 * facade, taking the full or simplified path from the declaration's identity. transportar runs
 * verificar first and turns each message into a warning of the TransporteComprovante, then runs
 * the path for the model; the warnings never stop the transfer. Each path adds to what the fichas
 * already hold. It records in the same TransporteComprovante each item included, each amount
 * summed and each description changed, and saves every ficha it touches. Every transfer method is
 * const, so the statement itself is only read.
 */
#include "ComprovanteRendimentos.h"

#include "IFachadaVAXO.h"

#include "core/EInvalido.h"
#include "core/TClasseStr.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "tables/Validador.h"

namespace {

const QString kAvisoTipoDeducao = QStringLiteral("Informe o Tipo de Dedução.");
const QString kAvisoNIFonte = QStringLiteral("Número de inscrição no CNPJ/CPF inválido.");
const QString kAvisoSimplificada = QStringLiteral(
    "Na Declaração Simplificada, as linhas 02, 03 e 04 estão inibidas, porque o desconto simplificado substitui as "
    "deduções.");

// Picks the RendPJ ficha the new item is reported under, following the page 1 choice of holder or
// dependant.
QString fichaRendPJ(bool dependente)
{
    return dependente ? RendPJ::kFichaDependentes : RendPJ::kFichaTitular;
}

} // namespace

void ComprovanteRendimentos::setCpfDependente(const QString& cpf)
{
    cpfDependente_ = TClasseStr::RetiraMascara(cpf);
}

void ComprovanteRendimentos::setNIFonte(const QString& ni)
{
    niFonte_ = TClasseStr::RetiraMascara(ni);
}

void ComprovanteRendimentos::setTipoDeducao(const QString& codigo)
{
    // The empty code is accepted as none. A refused code throws before the assignment, so the
    // previous type stays in place.
    if (!codigo.isEmpty() && codigo != kPrevidenciaPrivada && codigo != kFAPI)
        throw EInvalido(QStringLiteral("Tipo de Dedução inválido: \"06\" (Previd. Priv.), \"07\" (FAPI) ou nenhum"));
    tipoDeducao_ = codigo;
}

double ComprovanteRendimentos::getSomaIsentos() const
{
    // For instance, 1000 of retirement, 200 of allowances and 300 of dividends, with the rest
    // zero, give 1500. The dependant paths move only this total, not the seven lines.
    return parcelaIsentaAposentadoria_ + diariasAjudaCusto_ + pensaoMolestiaGrave_ + lucrosDividendos_
        + valoresMicroEmpresa_ + indenizacoesRescisao_ + outrosIsentos_;
}

bool ComprovanteRendimentos::possuiDadosFonte() const
{
    // A name made only of blanks does not count. Without a name, the number or any one of the four
    // amounts still counts. Page 4 and 5 amounts, the private pension and the alimony never make
    // an item of income from companies on their own.
    if (!nomeFonte_.trimmed().isEmpty())
        return true;
    return !niFonte_.trimmed().isEmpty() || totalRendimentos_ != 0.0 || previdenciaOficial_ != 0.0
        || impostoRetidoFonte_ != 0.0 || decimoTerceiro_ != 0.0;
}

QString ComprovanteRendimentos::complementoDescricao() const
{
    QString complemento;
    if (diariasAjudaCusto_ != 0.0)
        complemento += QStringLiteral(", ") + QStringLiteral("Diárias e ajuda de custo");
    if (valoresMicroEmpresa_ != 0.0)
        complemento += QStringLiteral(", ") + QStringLiteral("Valores pagos a titular de micro e pequena empresa ");
    // Each text is prefixed with ", ", and only the first comma is removed, so its space stays.
    // Allowances alone give " Diárias e ajuda de custo"; both amounts add ", Valores pagos..."
    // with that text's trailing blank. The result is empty when both amounts are zero.
    if (complemento.startsWith(u','))
        complemento.remove(0, 1);
    return complemento;
}

QStringList ComprovanteRendimentos::verificar(bool completa) const
{
    QStringList avisos;
    if (dependente_) {
        try {
            // Only a dependant's statement has a CPF to check, and the validator's own message
            // becomes the warning.
            Validador::validarCPF(cpfDependente_);
        } catch (const EInvalido& e) {
            avisos << e.mensagem();
        }
    }
    // The source's number is checked for the item of income it makes.
    if (possuiDadosFonte()) {
        try {
            // Whatever the validator reports, the warning is the fixed CNPJ/CPF text. A statement
            // with no source data skips this check, so an empty number is then not reported.
            Validador::validarNI(niFonte_);
        } catch (const EInvalido&) {
            avisos << kAvisoNIFonte;
        }
    }
    if (completa) {
        // In the full model, a private pension amount without a deduction type is warned about,
        // because the transfer makes a payment for it only when a type is set.
        if (previdenciaPrivada_ != 0.0 && tipoDeducao_.trimmed().isEmpty())
            avisos << kAvisoTipoDeducao;
    } else if (previdenciaOficial_ != 0.0 || previdenciaPrivada_ != 0.0 || pensaoAlimenticia_ != 0.0) {
        // One warning covers the three deduction lines, however many of them are filled.
        avisos << kAvisoSimplificada;
    }
    return avisos;
}

TransporteComprovante ComprovanteRendimentos::transportar(IFachadaVAXO& fachada, const IdDeclaracao& id) const
{
    TransporteComprovante transporte;
    // The warnings are recorded before the transfer, so they come ahead of everything added.
    for (const QString& aviso : verificar(id.isCompleta()))
        transporte.avisar(aviso);
    if (id.isCompleta())
        transportarCompleta(fachada, id, transporte);
    else
        transportarSimplificada(fachada, id, transporte);
    return transporte;
}

void ComprovanteRendimentos::incluirRendPJ(IFachadaVAXO& fachada, const IdDeclaracao& id, bool completa,
                                           TransporteComprovante& transporte) const
{
    // The pension and the thirteenth salary go into the item only in the full model. The
    // simplified path puts the thirteenth in the tax-paid ficha instead.
    auto item = std::make_unique<RendPJ>();
    item->setNomeFontePagadora(nomeFonte_);
    item->setCGCCPF(niFonte_);
    item->setRedimentoPJ(totalRendimentos_);
    if (completa)
        item->setPrevidenciaOficial(previdenciaOficial_);
    item->setImpostoRetidoFonte(impostoRetidoFonte_);
    item->setCpfBeneficiario(cpfDependente_);
    item->setEhDependente(dependente_);
    if (completa)
        item->setDecimoTerceiro(decimoTerceiro_);

    // The reported values are read back from the item before it is handed to the facade, so they
    // show what its setters kept. The beneficiary CPF is set on every item but reported only for a
    // dependant.
    TransporteComprovante::Valores valores{{QStringLiteral("NomeFontePagadora"), item->getNomeFontePagadora()},
                                           {QStringLiteral("CGCCPF"), item->getCGCCPF()},
                                           {QStringLiteral("RedimentoPJ"), item->getRedimentoPJ()}};
    if (completa)
        valores.append({QStringLiteral("PrevidenciaOficial"), item->getPrevidenciaOficial()});
    valores.append({QStringLiteral("ImpostoRetidoFonte"), item->getImpostoRetidoFonte()});
    if (completa)
        valores.append({QStringLiteral("DecimoTerceiro"), item->getDecimoTerceiro()});
    if (dependente_)
        valores.append({QStringLiteral("CpfBeneficiario"), item->getCpfBeneficiario()});

    // The item joins the holder's or the dependants' list, and that list is saved at once.
    fachada.incluirRendPJ(id, std::move(item), dependente_);
    fachada.salvarRendPJ(id, dependente_);
    transporte.incluido(fichaRendPJ(dependente_), valores);
}

void ComprovanteRendimentos::incluirPagamento(IFachadaVAXO& fachada, const IdDeclaracao& id, const QString& codigo,
                                              double valor, TransporteComprovante& transporte) const
{
    // The payment belongs to the identity's CPF, also when the statement is a dependant's.
    auto pagamento = std::make_unique<Pagamento>(id.getCPF());
    pagamento->setValorPago(valor);
    pagamento->setCodigo(codigo);
    fachada.incluirPagamento(id, std::move(pagamento));
    fachada.salvarPagamentos(id);
    transporte.incluido(Pagamento::kFicha,
                        {{QStringLiteral("Codigo"), codigo}, {QStringLiteral("ValorPago"), valor}});
}

void ComprovanteRendimentos::transportarCompleta(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                 TransporteComprovante& transporte) const
{
    // Both fichas are fetched up front as references held by the facade. The changes below are
    // made in them and persisted by the save calls.
    RendTribExclusiva& exclusivos = fachada.recuperarRendTribExclusiva(id);
    RendIsentosNaoTributaveis& isentos = fachada.recuperarRendIsentosNaoTributaveis(id);

    if (possuiDadosFonte()) {
        // Loads the list the new item joins before incluirRendPJ adds to it.
        if (dependente_)
            fachada.recuperarRendPJDependentes(id);
        else
            fachada.recuperarRendPJTitular(id);
        incluirRendPJ(fachada, id, true, transporte);
    }

    const QString& fichaIsentos = RendIsentosNaoTributaveis::kFicha;
    const double somaIsentos = getSomaIsentos();
    if (dependente_) {
        if (somaIsentos > 0) {
            // A dependant's seven exempt amounts become one entry of CPF and total, and only when
            // the total is positive; otherwise nothing is saved.
            isentos.getLucrosDependentes().emplace_back(cpfDependente_, somaIsentos);
            fachada.salvarRendIsentosNaoTributaveis(id);
            transporte.incluido(fichaIsentos, {{QStringLiteral("LucroIsentoDependente.CPF"), cpfDependente_},
                                               {QStringLiteral("LucroIsentoDependente.Rendimento"), somaIsentos}});
        }
    } else {
        // Each line goes to its value, in the order of the statement's page.
        const auto somar = [&](const QString& chave, double (RendIsentosNaoTributaveis::*get)() const,
                               void (RendIsentosNaoTributaveis::*set)(double), double valor) {
            (isentos.*set)((isentos.*get)() + valor);
            transporte.somado(fichaIsentos, chave, valor);
        };
        using R = RendIsentosNaoTributaveis;
        // The lambda reads each field through its getter, writes back the sum and reports the
        // amount added. Three lines meet in IsentoOutros. With 50 already there and 10 of
        // allowances, 20 for a small company and 5 of others, the field ends at 85 and three sums
        // are reported.
        somar(QStringLiteral("IsentoAposentadoria"), &R::getIsentoAposentadoria, &R::setIsentoAposentadoria,
              parcelaIsentaAposentadoria_);
        somar(QStringLiteral("IsentoOutros"), &R::getIsentoOutros, &R::setIsentoOutros, diariasAjudaCusto_);
        somar(QStringLiteral("IsentoPensao"), &R::getIsentoPensao, &R::setIsentoPensao, pensaoMolestiaGrave_);
        somar(QStringLiteral("IsentoLucros"), &R::getIsentoLucros, &R::setIsentoLucros, lucrosDividendos_);
        somar(QStringLiteral("IsentoOutros"), &R::getIsentoOutros, &R::setIsentoOutros, valoresMicroEmpresa_);
        somar(QStringLiteral("IsentoIndenizacao"), &R::getIsentoIndenizacao, &R::setIsentoIndenizacao,
              indenizacoesRescisao_);
        somar(QStringLiteral("IsentoOutros"), &R::getIsentoOutros, &R::setIsentoOutros, outrosIsentos_);

        // An existing description is joined to the typed text and the complement with " ," between
        // them. For example, "A" already there, "B" typed and allowances present give "A ,B
        // Diárias e ajuda de custo".
        const QString atual = isentos.getIsentoDescricao();
        if (!atual.trimmed().isEmpty())
            isentos.setIsentoDescricao(atual + QStringLiteral(" ,") + isentoDescricao_ + complementoDescricao());
        else
            isentos.setIsentoDescricao(isentoDescricao_ + complementoDescricao());
        // The description is reported only when the text changed. An empty field with no typed
        // text and no complement reports nothing.
        if (isentos.getIsentoDescricao() != atual)
            transporte.descrito(fichaIsentos, QStringLiteral("IsentoDescricao"), isentos.getIsentoDescricao());
        // Saved even when every amount is zero.
        fachada.salvarRendIsentosNaoTributaveis(id);
    }

    const QString& fichaExclusivos = RendTribExclusiva::kFicha;
    if (dependente_) {
        if (outrosExclusivos_ > 0) {
            // As with exempt income, a dependant's entry goes in only when the amount is positive,
            // one entry per statement.
            exclusivos.getRendimentosDependentes().emplace_back(cpfDependente_, outrosExclusivos_);
            transporte.incluido(fichaExclusivos,
                                {{QStringLiteral("ExclusivosDependente.CPF"), cpfDependente_},
                                 {QStringLiteral("ExclusivosDependente.Rendimento"), outrosExclusivos_}});
        }
    } else {
        // The holder's amount is added and reported even when it is zero. The typed description is
        // then appended after a space.
        exclusivos.setOutros(exclusivos.getOutros() + outrosExclusivos_);
        transporte.somado(fichaExclusivos, QStringLiteral("Outros"), outrosExclusivos_);
        const QString atual = exclusivos.getDescricaoOutros();
        exclusivos.setDescricaoOutros(atual + u' ' + descricaoOutros_);
        if (exclusivos.getDescricaoOutros() != atual)
            transporte.descrito(fichaExclusivos, QStringLiteral("DescricaoOutros"), exclusivos.getDescricaoOutros());
    }
    // Saved on both branches, even when a dependant's amount added nothing.
    fachada.salvarRendTribExclusiva(id);

    // A dependant's statement makes its payments too.
    if (previdenciaPrivada_ > 0 && !tipoDeducao_.trimmed().isEmpty())
        incluirPagamento(fachada, id, tipoDeducao_, previdenciaPrivada_, transporte);
    // Alimony becomes a payment with code "05" whenever it is positive. The private pension above
    // needs its type, which becomes the payment's code.
    if (pensaoAlimenticia_ > 0)
        incluirPagamento(fachada, id, kPensaoAlimenticia, pensaoAlimenticia_, transporte);
}

void ComprovanteRendimentos::transportarSimplificada(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                     TransporteComprovante& transporte) const
{
    if (possuiDadosFonte())
        incluirRendPJ(fachada, id, false, transporte);

    // In this model the tax-paid ficha receives both the exempt and the exclusive amounts. It is
    // saved after the exempt part and again at the end.
    RendImpostoPago& impostoPago = fachada.recuperarRendImpostoPago(id);
    const QString& ficha = RendImpostoPago::kFicha;
    const double somaIsentos = getSomaIsentos();
    if (dependente_) {
        if (somaIsentos > 0) {
            impostoPago.getIsentosDependentes().emplace_back(cpfDependente_, somaIsentos);
            fachada.salvarRendImpostoPago(id);
            transporte.incluido(ficha, {{QStringLiteral("IsentosDependente.CPF"), cpfDependente_},
                                        {QStringLiteral("IsentosDependente.Rendimento"), somaIsentos}});
        }
    } else {
        // The holder's exempt total goes into a single field and is reported even when zero.
        impostoPago.setRendTribIsenNTribPFImpPago(impostoPago.getRendTribIsenNTribPFImpPago() + somaIsentos);
        transporte.somado(ficha, QStringLiteral("RendTribIsenNTribPFImpPago"), somaIsentos);
        fachada.salvarRendImpostoPago(id);
    }

    if (dependente_) {
        // A dependant's thirteenth salary is added to one total shared by all dependants, not to a
        // per-CPF entry, and is summed even when zero.
        impostoPago.setRendTribExcl13Dependentes(impostoPago.getRendTribExcl13Dependentes() + decimoTerceiro_);
        transporte.somado(ficha, QStringLiteral("RendTribExcl13Dependentes"), decimoTerceiro_);
        if (outrosExclusivos_ > 0) {
            impostoPago.getExclusivosDependentes().emplace_back(cpfDependente_, outrosExclusivos_);
            transporte.incluido(ficha, {{QStringLiteral("ExclusivosDependente.CPF"), cpfDependente_},
                                        {QStringLiteral("ExclusivosDependente.Rendimento"), outrosExclusivos_}});
        }
    } else {
        // For the holder, other exclusive income and the thirteenth salary each go to their own
        // field.
        impostoPago.setRendTribExclPFImpPago(impostoPago.getRendTribExclPFImpPago() + outrosExclusivos_);
        transporte.somado(ficha, QStringLiteral("RendTribExclPFImpPago"), outrosExclusivos_);
        impostoPago.setRendTribExcl13Titular(impostoPago.getRendTribExcl13Titular() + decimoTerceiro_);
        transporte.somado(ficha, QStringLiteral("RendTribExcl13Titular"), decimoTerceiro_);
    }
    // This save also keeps the dependant's exclusive entry, which has no save of its own.
    fachada.salvarRendImpostoPago(id);
}
