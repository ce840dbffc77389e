#include "ComandosEntrega.h"

#include "Cli.h"
#include "SaidaCli.h"

#include "core/EInvalido.h"
#include "core/ServicoMensagensConsole.h"
#include "core/TClasseStr.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "delivery/GeradorTXT.h"
#include "delivery/ImportadorTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "model/Declaracao.h"
#include "model/Pendencia.h"
#include "services/Conversao.h"
#include "services/IFachadaVAXO.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace {

const QString kErrosImpeditivos = QStringLiteral("A declaração não será gravada por existirem erros impeditivos.");

QString opcao(const QStringList& argumentos, const QString& nome)
{
    const qsizetype i = argumentos.indexOf(nome);
    return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
}

// The one argument that is not an option (nor an option's value).
QString arquivoDosArgumentos(const QStringList& argumentos)
{
    QString arquivo;
    for (const QString& a : argumentos) {
        if (a.startsWith(u"--"))
            continue;
        if (!arquivo.isNull())
            return QString();
        arquivo = a;
    }
    return arquivo;
}

int usoErrado(const QString& erro)
{
    std::fputs((erro + u'\n').toUtf8().constData(), stderr);
    return Cli::kUsoErrado;
}

QString descreverIdentidade(const IdDeclaracao& id)
{
    return QStringLiteral("%1 - %2 - %3 - %4")
        .arg(id.getCPFFormatado(), id.getNome().trimmed(),
             id.getRetificadora() == kFlagSim ? QStringLiteral("Retificadora") : QStringLiteral("Original"),
             id.isCompleta() ? QStringLiteral("Completa") : QStringLiteral("Simplificada"));
}

QJsonObject identidadeJson(const IdDeclaracao& id)
{
    return {{QStringLiteral("cpf"), id.getCPF()},
            {QStringLiteral("nome"), id.getNome().trimmed()},
            {QStringLiteral("retificadora"), id.getRetificadora() == kFlagSim},
            {QStringLiteral("completa"), id.isCompleta()}};
}

} // namespace

ComandosEntrega::ComandosEntrega(IFachadaVAXO& fachada, const SaidaCli& saida, const TIni& ini)
    : fachada_(fachada)
    , saida_(saida)
    , ini_(ini)
{
}

int ComandosEntrega::gravar(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    if (cpf.isEmpty())
        return usoErrado(QStringLiteral("gravar pede --cpf"));
    const IdDeclaracaoPtr id = fachada_.obterIdDeclaracao(cpf);
    if (!id)
        return saida_.recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));

    QString pasta = opcao(argumentos, QStringLiteral("--pasta"));
    if (pasta.isEmpty()) {
        // The program's own folder for delivery files is made on first use.
        pasta = ini_.getDirAplicacao() + QStringLiteral("GRAVADAS/");
        QDir().mkpath(pasta);
        saida_.texto(QStringLiteral("A declaração será gravada na pasta %1").arg(pasta));
    }

    // An original full declaration: the advice on the simplified model is
    // printed, and the declaration is not converted.
    if (id->isCompleta() && id->getRetificadora() != kFlagSim) {
        TMsgErro::definirServico(std::make_shared<ServicoMensagensConsole>(
            [](const QString&, Botoes botoes) { return ServicoMensagensConsole::respostaCautelosa(botoes); }));
        Conversao(fachada_, fachada_.atividadeRuralConversao()).simplificadaMaisFavoravel(id.get());
    }

    // The quotas held within 1 and the most the balance allows, as the quota
    // dialog holds them, so that no file carries a quota below the minimum.
    Declaracao& declaracao = fachada_.recuperarDeclaracao(*id);
    const int maximo = declaracao.getQuantidadeMaximaQuotas();
    if (declaracao.temImpostoAPagar()) {
        declaracao.setNumeroQuotas(qBound(1, declaracao.getNumeroQuotas(), maximo));
        fachada_.salvarDeclaracao(*id);
    }

    const ListaPendencias pendencias = fachada_.verificarPendencias(*id);
    bool temErro = false;
    for (const Pendencia& p : pendencias) {
        temErro = temErro || p.isErro();
        std::fputs(QStringLiteral("%1: %2 - %3\n")
                       .arg(p.isErro() ? QStringLiteral("Erro") : QStringLiteral("Aviso"), p.getFicha(), p.getMensagem())
                       .toUtf8()
                       .constData(),
                   stderr);
    }
    if (temErro)
        return saida_.recusa(kErrosImpeditivos);

    GeradorTXT gerador(fachada_);
    const QString caminho = gerador.gerarDeclaracao(*id, pasta);
    fachada_.gravarPendentes();
    if (saida_.json())
        saida_.valor(QJsonObject{{QStringLiteral("arquivo"), caminho}});
    else
        saida_.texto(caminho);
    return Cli::kConcluido;
}

int ComandosEntrega::validar(const QStringList& argumentos)
{
    const QString arquivo = arquivoDosArgumentos(argumentos);
    if (arquivo.isEmpty())
        return usoErrado(QStringLiteral("validar pede o arquivo"));
    if (!QFileInfo(arquivo).isFile())
        return saida_.recusa(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));

    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
    const IdDeclaracaoPtr id = repositorio.lerIdentificacao();
    const bool copia = QFileInfo(arquivo).suffix().compare(QStringLiteral("DBK"), Qt::CaseInsensitive) == 0;
    // Line controls and header checks, then every record parsed as a restore
    // parses it; on a backup copy, whose lines keep their accents, the
    // controls cover the normalised text all the same.
    repositorio.validarArquivo();
    repositorio.verificarRegistros();
    if (!copia && repositorio.getHash() != repositorio.calcularHash())
        return saida_.recusa(QStringLiteral("Arquivo danificado: o número de controle do arquivo (%1) não confere "
                                            "com o conteúdo das linhas.")
                                 .arg(repositorio.getHash()));

    const QFileInfo info(arquivo);
    const QString caminhoRecibo = info.dir().filePath(info.completeBaseName() + QStringLiteral(".REC"));
    const bool temRecibo = !copia && QFileInfo(caminhoRecibo).isFile();
    if (temRecibo) {
        RepositorioDeclaracaoCentralTXT recibo(fachada_, LeiautesTXT::kFamiliaRecibo, caminhoRecibo);
        recibo.validarRecibo(*id);
        recibo.getRegistroRC()->verificarRecibo(repositorio.getHash());
    }

    if (saida_.json()) {
        QJsonObject objeto = identidadeJson(*id);
        objeto.insert(QStringLiteral("arquivo"), copia ? QStringLiteral("copia") : QStringLiteral("entrega"));
        objeto.insert(QStringLiteral("recibo"), temRecibo);
        saida_.valor(objeto);
    } else {
        saida_.texto(descreverIdentidade(*id));
        if (temRecibo)
            saida_.texto(QStringLiteral("Recibo conferido: %1").arg(caminhoRecibo));
    }
    return Cli::kConcluido;
}

int ComandosEntrega::copia(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    const QString pasta = opcao(argumentos, QStringLiteral("--pasta"));
    if (cpf.isEmpty() || pasta.isEmpty())
        return usoErrado(QStringLiteral("copia pede --cpf e --pasta"));
    const IdDeclaracaoPtr id = fachada_.obterIdDeclaracao(cpf);
    if (!id)
        return saida_.recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));

    const bool substituir = argumentos.contains(QStringLiteral("--substituir"));
    GeradorTXT gerador(fachada_, [substituir](const QString& pergunta) {
        std::fputs((pergunta + u'\n').toUtf8().constData(), stderr);
        return substituir;
    });
    if (gerador.gerarCopia(*id, pasta))
        return saida_.recusa(QStringLiteral("Gravação cancelada pelo usuário"));
    const QString caminho = gerador.montarNomeArquivo(true, pasta);
    if (saida_.json())
        saida_.valor(QJsonObject{{QStringLiteral("arquivo"), caminho}});
    else
        saida_.texto(caminho);
    return Cli::kConcluido;
}

int ComandosEntrega::restaurar(const QStringList& argumentos)
{
    return trazerArquivo(argumentos, false);
}

int ComandosEntrega::importarAnterior(const QStringList& argumentos)
{
    return trazerArquivo(argumentos, true);
}

int ComandosEntrega::trazerArquivo(const QStringList& argumentos, bool anterior)
{
    const QString arquivo = arquivoDosArgumentos(argumentos);
    if (arquivo.isEmpty())
        return usoErrado(anterior ? QStringLiteral("importar-anterior pede o arquivo")
                                  : QStringLiteral("restaurar pede o arquivo"));
    if (!QFileInfo(arquivo).isFile())
        return saida_.recusa(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));

    const bool substituir = argumentos.contains(QStringLiteral("--substituir"));
    ImportadorTXT importador(fachada_, ini_.getDirTabBases());
    const IdDeclaracaoPtr nova = anterior
        ? importador.importarArquivoAnterior(arquivo, *importador.identificarArquivoAnterior(arquivo), substituir)
        : importador.recuperarArquivo(arquivo, *importador.identificarArquivo(arquivo), substituir);
    fachada_.gravarPendentes();
    if (saida_.json())
        saida_.valor(identidadeJson(*nova));
    else
        saida_.texto((anterior ? QStringLiteral("Importação da declaração de %1, CPF: %2, realizada com sucesso.")
                               : QStringLiteral("Restauração da declaração de %1, CPF: %2 realizada com sucesso."))
                         .arg(nova->getNome().trimmed(), nova->getCPFFormatado()));
    return Cli::kConcluido;
}
