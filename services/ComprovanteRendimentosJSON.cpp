/*
 * Describes the income statement's JSON layout once, as keys bound to the statement's getters and
 * setters, and uses that one description to read, write and document. esquema builds the
 * description on its first call and keeps it. ler parses the bytes into an object and fills a
 * fresh statement through the setters. escrever walks the same keys through the getters, and
 * documentacao lets the schema append one Markdown row per key.
 */
#include "ComprovanteRendimentosJSON.h"

const EsquemaJSON<ComprovanteRendimentos>& ComprovanteRendimentosJSON::esquema()
{
    using C = ComprovanteRendimentos;
    using E = EsquemaJSON<C>;
    // Every amount key is built the same way, with the arguments 2 and false, so the amounts
    // cannot drift apart.
    const auto valor = [](const QString& nome, double (C::*get)() const, void (C::*set)(double)) {
        return E::valor(nome, 2, get, set, false);
    };
    // A function-local static, built once on the first call and shared by every later read, write
    // and documentation. "formato" and "versao" are required constants, and CpfDependente is tied
    // to isDependente. The text limits are the box lengths; 14 and 18 leave room for a masked CPF
    // and a masked CNPJ.
    static const E esquema({
        E::constante(QStringLiteral("formato"), kFormato).obrigatoria(),
        E::constante(QStringLiteral("versao"), kVersao).obrigatoria(),
        E::booleano(QStringLiteral("Dependente"), &C::isDependente, &C::setDependente)
            .nota(QStringLiteral("1. Rendimentos: false Titular, true Dependente")),
        E::texto(QStringLiteral("CpfDependente"), &C::getCpfDependente, &C::setCpfDependente, 14)
            .quando(&C::isDependente, QStringLiteral("só no comprovante de um dependente"))
            .nota(QStringLiteral("1. CPF do Dependente, com ou sem máscara")),
        E::texto(QStringLiteral("NomeFonte"), &C::getNomeFonte, &C::setNomeFonte, 60)
            .nota(QStringLiteral("2.01 Nome da Fonte Pagadora")),
        E::texto(QStringLiteral("NIFonte"), &C::getNIFonte, &C::setNIFonte, 18)
            .nota(QStringLiteral("2.02 CNPJ/CPF da Fonte Pagadora, com ou sem máscara")),
        valor(QStringLiteral("TotalRendimentos"), &C::getTotalRendimentos, &C::setTotalRendimentos)
            .nota(QStringLiteral("3.01 Total dos Rendimentos (inclusive férias)")),
        valor(QStringLiteral("ContribuicaoPrevidenciaOficial"), &C::getContribuicaoPrevidenciaOficial,
              &C::setContribuicaoPrevidenciaOficial)
            .nota(QStringLiteral("3.02 Contribuição Previdenciária Oficial (modelo completo)")),
        valor(QStringLiteral("ContribuicaoPrevidenciaPrivada"), &C::getContribuicaoPrevidenciaPrivada,
              &C::setContribuicaoPrevidenciaPrivada)
            .nota(QStringLiteral("3.03 Previdência Privada e FAPI (modelo completo)")),
        E::texto(QStringLiteral("TipoDeducao"), &C::getTipoDeducao, &C::setTipoDeducao)
            .nota(QStringLiteral("3.03 Tipo de Dedução: \"06\" Previd. Priv., \"07\" FAPI, \"\" nenhum")),
        valor(QStringLiteral("PensaoAlimenticia"), &C::getPensaoAlimenticia, &C::setPensaoAlimenticia)
            .nota(QStringLiteral("3.04 Pensão Alimentícia (modelo completo)")),
        valor(QStringLiteral("ImpostoRetidoFonte"), &C::getImpostoRetidoFonte, &C::setImpostoRetidoFonte)
            .nota(QStringLiteral("3.05 Imposto de Renda Retido")),
        valor(QStringLiteral("ParcelaIsentaAposentadoria"), &C::getParcelaIsentaAposentadoria,
              &C::setParcelaIsentaAposentadoria)
            .nota(QStringLiteral("4.01 Parcela isenta de aposentadoria (65 anos ou mais)")),
        valor(QStringLiteral("DiariasAjudaCusto"), &C::getDiariasAjudaCusto, &C::setDiariasAjudaCusto)
            .nota(QStringLiteral("4.02 Diárias e Ajuda de Custo")),
        valor(QStringLiteral("PensaoPorMolestiaGrave"), &C::getPensaoPorMolestiaGrave, &C::setPensaoPorMolestiaGrave)
            .nota(QStringLiteral("4.03 Pensão ou aposentadoria por moléstia grave ou acidente em serviço")),
        valor(QStringLiteral("LucrosDividendos"), &C::getLucrosDividendos, &C::setLucrosDividendos)
            .nota(QStringLiteral("4.04 Lucros e dividendos pagos por PJ")),
        valor(QStringLiteral("ValoresPagosTitularMicroEmpresa"), &C::getValoresPagosTitularMicroEmpresa,
              &C::setValoresPagosTitularMicroEmpresa)
            .nota(QStringLiteral("4.05 Valores pagos ao titular ou sócio de micro ou pequena empresa")),
        valor(QStringLiteral("IndenizacoesRescisaoContrato"), &C::getIndenizacoesRescisaoContrato,
              &C::setIndenizacoesRescisaoContrato)
            .nota(QStringLiteral("4.06 Indenizações por rescisão de contrato de trabalho")),
        valor(QStringLiteral("OutrosRendIsentos"), &C::getOutrosRendIsentos, &C::setOutrosRendIsentos)
            .nota(QStringLiteral("4.07 Outros")),
        E::texto(QStringLiteral("IsentoDescricao"), &C::getIsentoDescricao, &C::setIsentoDescricao, 60)
            .nota(QStringLiteral("4.07 Outros (Especifique) (modelo completo)")),
        valor(QStringLiteral("DecimoTerceiro"), &C::getDecimoTerceiro, &C::setDecimoTerceiro)
            .nota(QStringLiteral("5.01 Décimo Terceiro Salário")),
        valor(QStringLiteral("OutrosRendTribExclusiva"), &C::getOutrosRendTribExclusiva, &C::setOutrosRendTribExclusiva)
            .nota(QStringLiteral("5.02 Outros")),
        E::texto(QStringLiteral("DescricaoOutros"), &C::getDescricaoOutros, &C::setDescricaoOutros, 40)
            .nota(QStringLiteral("5.02 Outros (Especifique) (modelo completo)")),
    });
    return esquema;
}

ComprovanteRendimentos ComprovanteRendimentosJSON::ler(const QByteArray& bytes)
{
    // Syntax errors are raised here, before any key is looked at.
    const QJsonObject raiz = LeitorJSON::lerObjeto(bytes);
    // Reading starts from a default statement, so keys the schema lets be absent keep the
    // defaults: false, empty texts and zero amounts.
    ComprovanteRendimentos comprovante;
    // The empty string is the path prefix at the root. Reading goes through the setters, so masks
    // are stripped and setTipoDeducao's check on the code applies.
    esquema().ler(raiz, comprovante, QString());
    return comprovante;
}

QByteArray ComprovanteRendimentosJSON::escrever(const ComprovanteRendimentos& comprovante)
{
    EscritorJSON escritor;
    // Writes through the getters of the same schema that ler reads with.
    esquema().escrever(escritor, comprovante);
    return escritor.resultado();
}

QString ComprovanteRendimentosJSON::documentacao()
{
    // The two header rows of a Markdown table; the schema appends its rows after them, with the
    // empty string as the key prefix.
    QStringList linhas{QStringLiteral("| Chave | Tipo | Nota |"), QStringLiteral("|---|---|---|")};
    esquema().documentar(QString(), linhas);
    // The rows are joined by newlines, and the text ends with one.
    return linhas.join(u'\n') + u'\n';
}
