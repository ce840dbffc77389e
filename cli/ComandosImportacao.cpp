#include "ComandosImportacao.h"

#include "Cli.h"
#include "SaidaCli.h"

#include "core/TClasseStr.h"
#include "exchange/FabricaImportarAtividadeRural.h"
#include "exchange/FabricaImportarCarneLince.h"
#include "exchange/ImportacaoVariacaoCambial.h"
#include "exchange/ImportadorGanhoCapital.h"
#include "services/IFachadaVAXO.h"

#include <QFileInfo>
#include <QJsonObject>
#include <cstdio>

int ComandosImportacao::ganhosCapital(const QStringList& argumentos)
{
    return importar(argumentos, QStringLiteral("importar-ganhos-capital"), &ImportadorGanhoCapital::importar,
                    QStringLiteral("Importação realizada com sucesso"));
}

int ComandosImportacao::moedaEstrangeira(const QStringList& argumentos)
{
    return importar(argumentos, QStringLiteral("importar-moeda-estrangeira"), &ImportacaoVariacaoCambial::importar,
                    QStringLiteral("Importação realizada com sucesso"));
}

int ComandosImportacao::carneLince(const QStringList& argumentos)
{
    return importar(argumentos, QStringLiteral("importar-carne-lince"), &FabricaImportarCarneLince::importar,
                    QStringLiteral("Os dados do Carnê-lince foram importados com sucesso"));
}

int ComandosImportacao::atividadeRural(const QStringList& argumentos)
{
    return importar(argumentos, QStringLiteral("importar-atividade-rural"), &FabricaImportarAtividadeRural::importar,
                    QStringLiteral("Os dados da Atividade Rural foram importados com sucesso"));
}

int ComandosImportacao::importar(const QStringList& argumentos, const QString& comando,
                                 const Importacao& importacao, const QString& sucesso)
{
    // FILE --cpf CPF, in any order.
    QString arquivo;
    QString cpf;
    bool excedente = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        if (argumentos[i] == u"--cpf" && i + 1 < argumentos.size())
            cpf = TClasseStr::RetiraMascara(argumentos[++i]);
        else if (arquivo.isNull() && !argumentos[i].startsWith(u"--"))
            arquivo = argumentos[i];
        else
            excedente = true;
    }
    if (arquivo.isEmpty() || cpf.isEmpty() || excedente) {
        std::fputs(QStringLiteral("%1 pede o arquivo e --cpf\n").arg(comando).toUtf8().constData(), stderr);
        return Cli::kUsoErrado;
    }
    if (!QFileInfo(arquivo).isFile())
        return saida_.recusa(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
    const IdDeclaracaoPtr id = fachada_.obterIdDeclaracao(cpf);
    if (!id)
        return saida_.recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));

    const ResumoImportacao resumo = importacao(fachada_, *id, arquivo);
    fachada_.gravarPendentes();
    if (saida_.json()) {
        QJsonObject contagens;
        for (const auto& [oQue, quantidade] : resumo.contagens)
            contagens.insert(oQue, quantidade);
        saida_.valor(QJsonObject{{QStringLiteral("cpf"), id->getCPF()}, {QStringLiteral("importados"), contagens}});
        return Cli::kConcluido;
    }
    saida_.texto(sucesso);
    for (const auto& [oQue, quantidade] : resumo.contagens)
        saida_.texto(QStringLiteral("  %1: %2").arg(oQue).arg(quantidade));
    return Cli::kConcluido;
}
