/*
 * Registers each ficha frame class with RegistroFichas under a key string spelled as its class
 * name, so a frame can later be made from that name. All 36 registrations sit in one immediately
 * invoked lambda that initialises a function-local static. Because of that, the first call of
 * registrarFichas does the whole list and later calls do nothing. A new frame needs its include
 * and one registrar line here. The rural frames are registered once each, with the abroad revenue
 * frame as its own class.
 */
#include "RegistroFichas.h"

#include "fichas/TFMDependentes.h"
#include "fichas/TFMRendPJ.h"
#include "fichas/TFMRendPjDependentes.h"
#include "fichas/TFmInformacoesObrigatorias.h"
#include "fichas/TfmBens.h"
#include "fichas/TfmDividas.h"
#include "fichas/TfmPagtos.h"
#include "fichas/TfmResumoCalculo.h"
#include "fichas/TfmResumoCompleta.h"
#include "fichas/TfmResumoOutras.h"
#include "fichas/TfmResumoSimples.h"
#include "fichas/TfmTransportes.h"
#include "fichas/TFMContribuinte.h"
#include "fichas/TfmConjuge.h"
#include "fichas/TfmImpPago.h"
#include "fichas/TfmInventariante.h"
#include "fichas/TfmRendPF.h"
#include "fichas/TfmRendImpPago.h"
#include "fichas/TfmRendimentoIsento.h"
#include "fichas/TfmTribExcl.h"
#include "fichas/TFMRendaVariavel.h"
#include "fichas/TfmBensImoveis.h"
#include "fichas/TfmBensMoveis.h"
#include "fichas/TfmBensParticipacoes.h"
#include "fichas/TfmVarCambialAlienacaoReais.h"
#include "fichas/TfmVarCambialAlienacaoMoedaEstrangeira.h"
#include "fichas/TfmVarCambialAmbasMoedas.h"
#include "fichas/TfmVarCambialAlienacaoEspecie.h"
#include "fichas/TFMReceitasDespesasExteriorAR.h"
#include "fichas/TfmBensAR.h"
#include "fichas/TfmDividasAR.h"
#include "fichas/TfmIdentificacaoAR.h"
#include "fichas/TfmRebanhoAR.h"
#include "fichas/TfmReceitasDespesasAR.h"
#include "fichas/TfmResultadoAR.h"

// Can be called any number of times; only the first call registers anything.
void registrarFichas()
{
    // C++ initialises a function-local static exactly once, even if the first calls come from
    // several threads at the same moment. The lambda's true result only records that the list ran.
    static const bool feito = [] {
        // Each string is the key the class is registered under. Here it matches the class name
        // letter for letter, including mixed prefixes such as TFm, Tfm and TFM, so a renamed class
        // needs its key changed to match.
        RegistroFichas::registrar<TFmInformacoesObrigatorias>(QStringLiteral("TFmInformacoesObrigatorias"));
        RegistroFichas::registrar<TfmBens>(QStringLiteral("TfmBens"));
        RegistroFichas::registrar<TfmDividas>(QStringLiteral("TfmDividas"));
        RegistroFichas::registrar<TFMDependentes>(QStringLiteral("TFMDependentes"));
        RegistroFichas::registrar<TFMRendPJ>(QStringLiteral("TFMRendPJ"));
        RegistroFichas::registrar<TFMRendPjDependentes>(QStringLiteral("TFMRendPjDependentes"));
        RegistroFichas::registrar<TfmPagtos>(QStringLiteral("TfmPagtos"));
        RegistroFichas::registrar<TfmResumoCompleta>(QStringLiteral("TfmResumoCompleta"));
        RegistroFichas::registrar<TfmResumoCalculo>(QStringLiteral("TfmResumoCalculo"));
        RegistroFichas::registrar<TfmResumoOutras>(QStringLiteral("TfmResumoOutras"));
        RegistroFichas::registrar<TfmResumoSimples>(QStringLiteral("TfmResumoSimples"));
        RegistroFichas::registrar<TfmTransportes>(QStringLiteral("TfmTransportes"));
        RegistroFichas::registrar<TFMContribuinte>(QStringLiteral("TFMContribuinte"));
        RegistroFichas::registrar<TfmConjuge>(QStringLiteral("TfmConjuge"));
        RegistroFichas::registrar<TfmInventariante>(QStringLiteral("TfmInventariante"));
        RegistroFichas::registrar<TfmImpPago>(QStringLiteral("TfmImpPago"));
        RegistroFichas::registrar<TfmRendPF>(QStringLiteral("TfmRendPF"));
        RegistroFichas::registrar<TfmRendimentoIsento>(QStringLiteral("TfmRendimentoIsento"));
        RegistroFichas::registrar<TfmTribExcl>(QStringLiteral("TfmTribExcl"));
        RegistroFichas::registrar<TfmRendImpPago>(QStringLiteral("TfmRendImpPago"));
        RegistroFichas::registrar<TFMRendaVariavel>(QStringLiteral("TFMRendaVariavel"));
        RegistroFichas::registrar<TfmBensImoveis>(QStringLiteral("TfmBensImoveis"));
        RegistroFichas::registrar<TfmBensMoveis>(QStringLiteral("TfmBensMoveis"));
        RegistroFichas::registrar<TfmBensParticipacoes>(QStringLiteral("TfmBensParticipacoes"));
        RegistroFichas::registrar<TfmVarCambialAlienacaoReais>(QStringLiteral("TfmVarCambialAlienacaoReais"));
        RegistroFichas::registrar<TfmVarCambialAlienacaoMoedaEstrangeira>(QStringLiteral("TfmVarCambialAlienacaoMoedaEstrangeira"));
        RegistroFichas::registrar<TfmVarCambialAmbasMoedas>(QStringLiteral("TfmVarCambialAmbasMoedas"));
        RegistroFichas::registrar<TfmVarCambialAlienacaoEspecie>(QStringLiteral("TfmVarCambialAlienacaoEspecie"));
        // The rural frames other than the abroad revenue serve both sides.
        RegistroFichas::registrar<TfmIdentificacaoAR>(QStringLiteral("TfmIdentificacaoAR"));
        RegistroFichas::registrar<TfmReceitasDespesasAR>(QStringLiteral("TfmReceitasDespesasAR"));
        // The abroad revenue and expenses have their own class, apart from TfmReceitasDespesasAR.
        RegistroFichas::registrar<TFMReceitasDespesasExteriorAR>(QStringLiteral("TFMReceitasDespesasExteriorAR"));
        RegistroFichas::registrar<TfmResultadoAR>(QStringLiteral("TfmResultadoAR"));
        RegistroFichas::registrar<TfmRebanhoAR>(QStringLiteral("TfmRebanhoAR"));
        RegistroFichas::registrar<TfmBensAR>(QStringLiteral("TfmBensAR"));
        RegistroFichas::registrar<TfmDividasAR>(QStringLiteral("TfmDividasAR"));
        // The value is never read; returning it only gives the static something to be initialised
        // with.
        return true;
    }();
    // Q_UNUSED silences the compiler's warning about the otherwise unread static.
    Q_UNUSED(feito);
}
