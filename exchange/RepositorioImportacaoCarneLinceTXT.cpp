/*
 * Maps the lines of the monthly-payment export onto the twelve months of the income sheet. Each
 * line code is linked to a writer in a table, and the table is applied in its own order. The
 * constructor parses the file once. importar builds twelve new months in a local array and only
 * copies them onto the sheet after checking that at least one line was used.
 */
#include "RepositorioImportacaoCarneLinceTXT.h"

#include "ConversorValorExportacaoTXT.h"
#include "DocumentoCarneLinceTXT.h"
#include "TRegistroCarneLinceTXT.h"

#include "core/EInvalido.h"
#include "model/ColecaoRendimentosPF.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

using Escrita = void (*)(RendimentoPFExterior&, double);

// Links a line code to the function that writes that line's amount into a month.
struct CodigoCarneLince {
    const char* codigo;
    Escrita escrever;
};

// In the order the codes are applied: the income of "0202" adds to what
// "0201" put in the month.
const std::array<CodigoCarneLince, 8> kCodigos{{
    {"0201", [](RendimentoPFExterior& m, double v) { m.setRendPF(v); }},
    {"0202", [](RendimentoPFExterior& m, double v) { m.setRendPF(m.getRendPF() + v); }},
    {"0203", [](RendimentoPFExterior& m, double v) { m.setRendExterior(v); }},
    {"0204", [](RendimentoPFExterior& m, double v) { m.setPrevidenciaOficial(v); }},
    {"0205", [](RendimentoPFExterior& m, double v) { m.setDeducaoDependentes(v); }},
    {"0206", [](RendimentoPFExterior& m, double v) { m.setPensaoAlimenticia(v); }},
    {"0207", [](RendimentoPFExterior& m, double v) { m.setLivroCaixa(v); }},
    {"0210", [](RendimentoPFExterior& m, double v) { m.setCarneLince(v); }},
}};

} // namespace

RepositorioImportacaoCarneLinceTXT::RepositorioImportacaoCarneLinceTXT(const QString& arquivo)
    : arquivo_(arquivo)
{
    DocumentoCarneLinceTXT documento(arquivo);
    documento.ler();
    // Only family-2 layouts are applied, so every stored record has the CL_ fields read below.
    registros_ = documento.lerRegistros(documento.getLinhas(), TRegistroCarneLinceTXT::kFamilia, QString());
}

ResumoImportacao RepositorioImportacaoCarneLinceTXT::importar(ColecaoRendimentosPF& planilha) const
{
    // The new months, whole before the sheet changes.
    std::array<RendimentoPFExterior, 12> meses;
    // Marks the months at least one line reached.
    std::array<bool, 12> preenchido{};
    int usadas = 0;
    // Every "0201" line is applied before any "0202" line. For example, 1000.00 under "0201" and
    // 200.00 under "0202" for month 3 give 1200.00 whatever their order in the file.
    for (const CodigoCarneLince& codigo : kCodigos) {
        for (const auto& registro : registros_) {
            // Lines whose code is not in the table are never used.
            if (registro->campo(QStringLiteral("CL_ID")).getTexto() != QLatin1String(codigo.codigo))
                continue;
            const int mes = ConversorValorExportacaoTXT::mes(registro->campo(QStringLiteral("CL_MES")).getTexto());
            // A line whose month the converter gives as 0 is ignored.
            if (mes == 0)
                continue;
            RendimentoPFExterior& alvo = meses[mes - 1];
            alvo.setMes(mes);
            codigo.escrever(alvo, ConversorValorExportacaoTXT::converter(registro->campo(QStringLiteral("CL_VALOR")).getTexto()));
            preenchido[mes - 1] = true;
            ++usadas;
        }
    }
    // The check comes before the copy, so a refused file leaves the sheet untouched.
    if (usadas == 0)
        throw EInvalido(QStringLiteral("O arquivo ") + QFileInfo(arquivo_).fileName()
                        + QStringLiteral(" não contém dados exportados pelo programa Carnê-lince 2002.\rOperação cancelada."));

    for (int mes = 1; mes <= 12; ++mes) {
        RendimentoPFExterior* alvo = planilha.getMes(mes);
        if (!alvo)
            alvo = planilha.item(mes - 1);
        if (!alvo)
            continue;
        const RendimentoPFExterior& novo = meses[mes - 1];
        // All seven values are copied, so months absent from the file take the values of a
        // default-built entry.
        alvo->setMes(mes);
        alvo->setRendPF(novo.getRendPF());
        alvo->setRendExterior(novo.getRendExterior());
        alvo->setPrevidenciaOficial(novo.getPrevidenciaOficial());
        alvo->setDeducaoDependentes(novo.getDeducaoDependentes());
        alvo->setPensaoAlimenticia(novo.getPensaoAlimenticia());
        alvo->setLivroCaixa(novo.getLivroCaixa());
        alvo->setCarneLince(novo.getCarneLince());
    }
    ResumoImportacao resumo;
    // In the example above, month 3 counts once among "meses" and twice among "lançamentos".
    resumo.contar(QStringLiteral("meses"), static_cast<int>(std::count(preenchido.begin(), preenchido.end(), true)));
    resumo.contar(QStringLiteral("lançamentos"), usadas);
    return resumo;
}
