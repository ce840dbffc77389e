/*
 * Fills the open declaration's spouse ficha from the spouse's declaration. idConjuge turns the CPF
 * on the contribuinte's spouse record into a register id. importar then opens a second facade from
 * FabricaVAXO and reads the base, tax, Carnê-lince, exempt and exclusive totals according to the
 * spouse's model. It closes that declaration and only then writes the figures through the main
 * facade.
 */
#include "CasoImportarConjuge.h"

#include "core/TClasseStr.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

CasoImportarConjuge::CasoImportarConjuge(IFachadaVAXO& fachada, QString dirDados, QString dirTabelas)
    : fachada_(fachada), dirDados_(std::move(dirDados)), dirTabelas_(std::move(dirTabelas))
{
}

IdDeclaracaoPtr CasoImportarConjuge::idConjuge(const IdDeclaracao& id)
{
    const QString cpf = fachada_.recuperarContribuinte(id).getConjuge().getCPF().trimmed();
    // Only a plain CPF reaches the register's lookup, and never our own.
    if (cpf.size() != 11 || !TClasseStr::SoNumeros(cpf) || cpf == id.getCPF())
        return nullptr;
    return fachada_.obterIdDeclaracao(cpf);
}

bool CasoImportarConjuge::existeDeclaracaoConjuge(const IdDeclaracao& id)
{
    return idConjuge(id) != nullptr;
}

bool CasoImportarConjuge::importar(const IdDeclaracao& id)
{
    const IdDeclaracaoPtr conjuge = idConjuge(id);
    if (!conjuge)
        return false;
    const auto leitura = FabricaVAXO::criarFachada(dirDados_, dirTabelas_, FabricaVAXO::Acesso::kLeituraAoLadoDeOutraCopia);
    const IdDeclaracaoPtr outro = leitura->obterIdDeclaracao(conjuge->getCPF());
    // The reading facade may not find the CPF the main register found; it then returns false with
    // the ficha untouched.
    if (!outro)
        return false;
    Flag simplificada = kFlagNaoRespondido;
    double base = 0, imposto = 0, carneLince = 0, isentos = 0, exclusivos = 0;
    {
        const Declaracao& declaracao = leitura->recuperarDeclaracao(*outro);
        // The Fixacao lasts only for this block, so it ends before the declaration is closed
        // below.
        const Declaracao::Fixacao fixacao(declaracao);
        if (const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(&declaracao)) {
            simplificada = kFlagNao;
            base = completa->getBaseCalculo();
            // The full model gives total tax paid and leaves Carnê-lince at 0; the simplified
            // model gives tax withheld at source plus the complementary Carnê-lince.
            imposto = completa->getTotalImpostoPago();
        } else if (const auto* simples = dynamic_cast<const DeclaracaoSimplificada*>(&declaracao)) {
            simplificada = kFlagSim;
            base = simples->getBaseCalculo();
            imposto = simples->getImpostoRetidoFonte();
            carneLince = simples->getCarneLinceComplementar();
        } else {
            // Any other declaration type returns false and leaves the ficha unchanged.
            return false;
        }
        isentos = declaracao.getTotalIsentos();
        exclusivos = declaracao.getTotalExclusivos();
    }
    leitura->fecharDeclaracao();

    // The ficha is touched only after every read has succeeded; nothing is saved here.
    Conjuge& ficha = fachada_.recuperarConjuge(id);
    ficha.setEhSimplificada(simplificada);
    ficha.setBaseCalculo(base);
    ficha.setImpostoRetidoFonte(imposto);
    ficha.setCarneLince(carneLince);
    ficha.setRendIsentos(isentos);
    ficha.setRendTribExclusiva(exclusivos);
    return true;
}
