/*
 * Maps the lines of the rural bookkeeping export onto the twelve months of rural income and
 * expense and onto two totals of the result. The constructor reads and parses the whole file once,
 * and importar only uses those stored records. Nothing is written to the month collection or the
 * result until the whole file has been gone through. That is why a refused file leaves both
 * exactly as they were.
 */
#include "RepositorioImportacaoAtividadeRuralTXT.h"

#include "ConversorValorExportacaoTXT.h"
#include "DocumentoAtividadeRuralTXT.h"
#include "TRegistroAtividadeRuralTXT.h"

#include "core/EInvalido.h"
#include "model/ColecaoReceitasDespesasAR.h"
#include "model/ResultadoAR.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// Line codes: monthly gross revenue, monthly expense, advances received and revenue from future
// sales.
const QString kReceita = QStringLiteral("0201");
const QString kDespesa = QStringLiteral("0202");
const QString kAdiantamento = QStringLiteral("0203");
const QString kVendaFutura = QStringLiteral("0204");

} // namespace

RepositorioImportacaoAtividadeRuralTXT::RepositorioImportacaoAtividadeRuralTXT(const QString& arquivo)
    : arquivo_(arquivo)
{
    DocumentoAtividadeRuralTXT documento(arquivo);
    documento.ler();
    // Only family-8 layouts are applied, so every stored record has the AR_ fields that importar
    // reads.
    registros_ = documento.lerRegistros(documento.getLinhas(), TRegistroAtividadeRuralTXT::kFamilia, QString());
}

ResumoImportacao RepositorioImportacaoAtividadeRuralTXT::importar(ColecaoReceitasDespesasAR& meses,
                                                                  ResultadoAR& resultado) const
{
    // The new content, whole before the ficha changes.
    std::array<ReceitaDespesaAR, 12> novos;
    // Marks months given a revenue or expense line; advances and future sales never mark a month.
    std::array<bool, 12> preenchido{};
    double adiantamentos = 0.0;
    double vendasFuturas = 0.0;
    int usadas = 0;
    // Codes are applied one after another, each over the whole file, so the order of the lines in
    // the file does not decide which code is handled first.
    for (const QString& codigo : {kReceita, kDespesa, kAdiantamento, kVendaFutura}) {
        for (const auto& registro : registros_) {
            if (registro->campo(QStringLiteral("AR_ID")).getTexto() != codigo)
                continue;
            const int mes = ConversorValorExportacaoTXT::mes(registro->campo(QStringLiteral("AR_MES")).getTexto());
            // A line whose month the converter gives as 0 is ignored and is not counted as used.
            if (mes == 0)
                continue;
            const double valor = ConversorValorExportacaoTXT::converter(registro->campo(QStringLiteral("AR_VALOR")).getTexto());
            // Advance and future-sale lines count as used too, so a file holding only those is
            // still accepted.
            ++usadas;
            // Summed over all months, for example two lines of 100.00 and 50.00 give 150.00.
            if (codigo == kAdiantamento) {
                adiantamentos += valor;
                continue;
            }
            if (codigo == kVendaFutura) {
                vendasFuturas += valor;
                continue;
            }
            // A second revenue line for the same month overwrites the first instead of adding to
            // it.
            ReceitaDespesaAR& alvo = novos[mes - 1];
            alvo.setMes(mes);
            if (codigo == kReceita)
                alvo.setReceitaBrutaMensal(valor);
            else
                alvo.setDespesaCusteioInvestimento(valor);
            preenchido[mes - 1] = true;
        }
    }
    // Refusal happens here, before the first write below.
    if (usadas == 0)
        throw EInvalido(QStringLiteral("O arquivo ") + QFileInfo(arquivo_).fileName()
                        + QStringLiteral(" não contém dados exportados pelo programa TALHA 2002.\rOperação cancelada."));

    // Months absent from the file get the values of a default-built entry, so every month found in
    // the collection is replaced.
    for (int mes = 1; mes <= 12; ++mes) {
        ReceitaDespesaAR* alvo = meses.getMes(mes);
        // A month the collection does not have is skipped.
        if (!alvo)
            continue;
        alvo->setReceitaBrutaMensal(novos[mes - 1].getReceitaBrutaMensal());
        alvo->setDespesaCusteioInvestimento(novos[mes - 1].getDespesaCusteioInvestimento());
    }
    resultado.setValorAdiantamentoAteAnoAnterior(adiantamentos);
    resultado.setReceitaRecebidaAnoAtualVendaEntregaFutura(vendasFuturas);

    ResumoImportacao resumo;
    // Counts distinct months with revenue or expense, while "lançamentos" counts every used line,
    // advances included.
    resumo.contar(QStringLiteral("meses"), static_cast<int>(std::count(preenchido.begin(), preenchido.end(), true)));
    resumo.contar(QStringLiteral("lançamentos"), usadas);
    return resumo;
}
