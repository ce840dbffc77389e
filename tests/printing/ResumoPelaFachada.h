/*
 * Supplies a FonteResumo for the printed declaration. It is a function that, given an id, finds
 * the facade's id for it and lets the facade fill the full or simplified summary object, as the
 * id's model says. Each getter of that object then becomes a row of field code, caption, value and
 * section. Rows come out in call order, grouped by section, with the section text switched between
 * groups. The returned function keeps a reference to the facade, so the facade must outlive it.
 */
#pragma once

#include "printing/LinhaResumo.h"
#include "services/CalculosResumoCompleta.h"
#include "services/CalculosResumoSimples.h"
#include "services/IFachadaVAXO.h"

#include <QList>

// The summary rows the printed declaration reads, filled here from the
// facade's summary objects, as the shared description of the summary will
// fill them.
inline FonteResumo resumoPelaFachada(IFachadaVAXO& fachada)
{
    // The facade is captured by reference, not copied.
    return [&fachada](const IdDeclaracao& id) {
        // The summary objects are built on the facade's id, found by the declaration id, not on
        // the id passed in.
        const IdDeclaracaoPtr ptr = fachada.obterIdDeclaracao(id.getIdDeclaracao());
        QList<LinhaResumo> linhas;
        // Field codes are read as Latin-1 text. Captions and sections hold accented UTF-8 literals
        // and are decoded as UTF-8. The last member of every row is false.
        auto linha = [&linhas](const char* campo, const char* legenda, double valor, const char* secao) {
            linhas << LinhaResumo{QString::fromLatin1(campo), QString::fromUtf8(legenda), valor,
                QString::fromUtf8(secao), false};
        };
        // The full model yields four sections and the simplified one three.
        if (id.isCompleta()) {
            CalculosResumoCompleta r(ptr);
            // The facade fills r before any getter is read; the rows depend on that order.
            fachada.preencherResumoCompleta(r);
            // s changes at each section start, and each row takes the section current when it is
            // added.
            const char* s = "RENDIMENTOS TRIBUTÁVEIS";
            linha("VR_RENDJUR", "Recebidos de pessoas jurídicas pelo titular", r.getRendimentosPJTitular(), s);
            linha("VR_RENDJURDEPENDENTE", "Recebidos de pessoas jurídicas pelos dependentes",
                r.getRendimentosPJDependentes(), s);
            linha("VR_RENDFISIC", "Recebidos de pessoas físicas", r.getRendimentosPF(), s);
            linha("VR_RECEX", "Recebidos do exterior", r.getRendimentosExterior(), s);
            linha("VR_RESAR", "Resultado tributável da atividade rural", r.getResultadoAtividadeRural(), s);
            linha("VR_TOTTRIB", "Total", r.getTotalRendimentosTributaveis(), s);
            // From here each row belongs to DEDUÇÕES until s changes again.
            s = "DEDUÇÕES";
            linha("VR_PREVOF", "Contribuição à previdência oficial", r.getPrevidenciaOficial(), s);
            linha("VR_TOTPRIVADA", "Previdência privada e FAPI", r.getPrevidenciaPrivadaFAPI(), s);
            linha("VR_DEPEN", "Dependentes", r.getDeducaoDependentes(), s);
            linha("VR_DESPINST", "Despesas com instrução", r.getDespesasInstrucao(), s);
            linha("VR_DESPMEDIC", "Despesas médicas", r.getDespesasMedicas(), s);
            linha("VR_PENSAO", "Pensão alimentícia judicial", r.getPensaoAlimenticia(), s);
            linha("VR_LIVCAIX", "Livro caixa", r.getLivroCaixa(), s);
            linha("VR_DEDUC", "Total das deduções", r.getTotalDeducoes(), s);
            // The tax calculation rows, from the base down to the balance and the tax in foreign
            // currency.
            s = "CÁLCULO DO IMPOSTO";
            linha("VR_BASECALC", "Base de cálculo", r.getBaseCalculo(), s);
            linha("VR_IMPOSTO", "Imposto", r.getImposto(), s);
            linha("VR_DEDIMPOSTO", "Dedução de incentivo", r.getDeducaoIncentivo(), s);
            linha("VR_IMPDEV", "Imposto devido", r.getImpostoDevido(), s);
            linha("VR_IMPFONTE", "Imposto retido na fonte do titular", r.getImpostoRetidoTitular(), s);
            linha("VR_IMPFONTEDEPENDENTE", "Imposto retido na fonte dos dependentes",
                r.getImpostoRetidoDependentes(), s);
            linha("VR_CARNELINCE", "Carnê-Leão", r.getCarneLince(), s);
            linha("VR_IMPCOMPL", "Imposto complementar", r.getImpostoComplementar(), s);
            linha("VR_IMPEXT", "Imposto pago no exterior", r.getImpostoPagoExterior(), s);
            linha("VR_TOTIMPPAGO", "Total do imposto pago", r.getTotalImpostoPago(), s);
            linha("VR_IMPREST", "Imposto a restituir", r.getImpostoARestituir(), s);
            linha("VR_IMPPAGAR", "Saldo de imposto a pagar", r.getImpostoAPagar(), s);
            linha("VR_IMPPAGOVCESPECIE", "Ganho de Capital - Moeda em Espécie", r.getImpostoMoedaEspecie(), s);
            // Patrimony, spouse and non-taxable totals are grouped last.
            s = "OUTRAS INFORMAÇÕES";
            linha("VR_BENSANT", "Bens e Direitos em 31/12/2001", r.getBensAnterior(), s);
            linha("VR_BENSATUAL", "Bens e Direitos em 31/12/2002", r.getBensAtual(), s);
            linha("VR_DIVIDAANT", "Dívidas e Ônus Reais em 31/12/2001", r.getDividasAnterior(), s);
            linha("VR_DIVIDAATUAL", "Dívidas e Ônus Reais em 31/12/2002", r.getDividasAtual(), s);
            linha("VR_CONJUGE", "Total do cônjuge", r.getTotalConjuge(), s);
            linha("VR_TOTISENTOS", "Rendimentos isentos e não-tributáveis", r.getTotalIsentos(), s);
            linha("VR_TOTEXCLUS", "Rendimentos sujeitos à tributação exclusiva/definitiva", r.getTotalExclusivos(), s);
            linha("VR_IMPGC", "Imposto pago sobre ganhos de capital", r.getImpostoGanhosCapital(), s);
            linha("VR_IMPPAGOVCBENS", "Imposto pago sobre ganhos em moeda estrangeira - bens",
                r.getImpostoPagoMoedaEstrangeiraBens(), s);
            linha("VR_IMPRV", "Imposto pago sobre renda variável", r.getImpostoRendaVariavel(), s);
        } else {
            // The simplified model uses its own field codes even for the same captions, e.g.
            // VR_RENDTRIBDEPENDENTE where the full model has VR_RENDJURDEPENDENTE.
            CalculosResumoSimples r(ptr);
            fachada.preencherResumoSimples(r);
            // Taxable income and the simplified discount share one section that ends with the
            // calculation base.
            const char* s = "RENDIMENTOS TRIBUTÁVEIS E DESCONTO";
            linha("VR_RENDJUR", "Recebidos de pessoas jurídicas pelo titular", r.getRendimentosPJTitular(), s);
            linha("VR_RENDTRIBDEPENDENTE", "Recebidos de pessoas jurídicas pelos dependentes",
                r.getRendimentosPJDependentes(), s);
            linha("VR_RENDPFEXT", "Recebidos de pessoas físicas e do exterior", r.getRendimentosPFExterior(), s);
            linha("VR_RESAR", "Resultado tributável da atividade rural", r.getResultadoAtividadeRural(), s);
            linha("VR_RENDTRIB", "Total de rendimentos tributáveis", r.getTotalRendimentosTributaveis(), s);
            linha("VR_DESCSIMP", "Desconto simplificado", r.getDescontoSimplificado(), s);
            linha("VR_BASECALC", "Base de cálculo", r.getBaseCalculo(), s);
            s = "CÁLCULO DO IMPOSTO";
            linha("VR_IMPDEVIDO", "Imposto devido", r.getImpostoDevido(), s);
            linha("VR_IMPFONTE", "Imposto retido na fonte do titular", r.getImpostoRetidoTitular(), s);
            linha("VR_IMPOSTODEPENDENTE", "Imposto retido na fonte dos dependentes",
                r.getImpostoRetidoDependentes(), s);
            linha("VR_LINCE", "Carnê-lince e Imposto Complementar (Mensalão)", r.getCarneLinceComplementar(), s);
            linha("VR_IMPRESTIT", "Imposto a restituir", r.getImpostoARestituir(), s);
            linha("VR_IMPPAGAR", "Saldo de imposto a pagar", r.getImpostoAPagar(), s);
            linha("VR_IMPPAGOESPECIE", "Ganho de Capital - Moeda em Espécie", r.getImpostoMoedaEspecie(), s);
            s = "OUTRAS INFORMAÇÕES";
            linha("VR_TOTISENTO", "Rendimentos isentos e não-tributáveis", r.getTotalIsentos(), s);
            linha("VR_TOTEXCLUSIVO", "Rendimentos sujeitos à tributação exclusiva/definitiva", r.getTotalExclusivos(), s);
        }
        // Empty only if no branch added rows; each branch always adds its full set.
        return linhas;
    };
}
