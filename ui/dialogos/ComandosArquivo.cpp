#include "ComandosArquivo.h"

#include "FachadaJanelas.h"
#include "IDialogosArquivo.h"
#include "TFMPrincipal.h"
#include "TfmPendencia.h"
#include "TratamentoFalhas.h"
#include "dialogos/TfmGravarCopia.h"
#include "dialogos/TfrGravarDeclaracao.h"

#include "core/Excecao.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoImportarDemonstrativo.h"
#include "services/casos/CasoRestaurarCopia.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTreeWidgetItem>

QString ComandosArquivo::filtroRestaurar()
{
    // Eleven marks, one per digit of the CPF.
    const QString cpf = QString(11, u'?');
    QStringList nomes;
    for (const char* fim : {"-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC"})
        nomes.append(cpf + QStringLiteral("-VAXO-2003-2002") + QLatin1String(fim));
    return QStringLiteral("Arquivos VAXO-2003-2002 (%1)").arg(nomes.join(u' '));
}

bool ComandosArquivo::perguntar(const Pergunta& pergunta)
{
    const Botao botao = TMsgErro::ExibirDialogo(pergunta.mensagem, pergunta.titulo, 0, pergunta.botoes, pergunta.tipo);
    return botao == Botao::Sim || botao == Botao::Ok;
}

void ComandosArquivo::mostrar(const Notificacao& notificacao)
{
    TMsgErro::ExibirDialogo(notificacao.mensagem, notificacao.titulo, 0, Botao::Ok, notificacao.tipo);
}

bool ComandosArquivo::executar(const std::function<void()>& trabalho)
{
    try {
        trabalho();
        return true;
    } catch (const EAbortar&) {
    } catch (const ERepositorioXMLError&) {
        // The store's failures close the declaration, as in every command.
        TratamentoFalhas::tratar(std::current_exception());
    } catch (const EInOutBasesError&) {
        TratamentoFalhas::tratar(std::current_exception());
    } catch (const Excecao& e) {
        // A refusal of the use case (a damaged file, a folder that cannot
        // be written) is told with its own message.
        TMsgErro::ExibirDialogo(e.mensagem(), QString(), 0, Botao::Ok, TipoDialogo::Erro);
    } catch (...) {
        TratamentoFalhas::tratar(std::current_exception());
    }
    return false;
}

void ComandosArquivo::gravarEntrega(TFMPrincipal& janela)
{
    if (!janela.fecharPrimeiro(QStringLiteral("gravar uma declaração")))
        return;
    IdDeclaracaoPtr pendencias;
    {
        TfrGravarDeclaracao dialogo(&janela);
        dialogo.exec();
        pendencias = dialogo.pendenciasDe();
    }
    janela.habilitarPorCadastro();
    // The list of pending items stays beside the main window while the user
    // corrects; a double click opens the declaration at the field.
    if (pendencias)
        TfmPendencia::instancia(&janela).mostrar(pendencias, &janela);
}

void ComandosArquivo::gravarCopia(TFMPrincipal& janela)
{
    if (!janela.fecharPrimeiro(QStringLiteral("fazer a cópia de segurança")))
        return;
    if (TMsgErro::ExibirDialogo(kAvisoCopia, QString(), 0, Botao::Ok | Botao::Cancelar, TipoDialogo::Aviso) != Botao::Ok)
        return;
    TfmGravarCopia dialogo(&janela);
    dialogo.exec();
}

void ComandosArquivo::restaurarCopia(TFMPrincipal& janela)
{
    if (!janela.fecharPrimeiro(QStringLiteral("restaurar a cópia de segurança")))
        return;
    const auto cadastro = qScopeGuard([&janela] { janela.habilitarPorCadastro(); });
    CasoRestaurarCopia caso(FachadaJanelas::fachada(), TIni::obter()->getDirTabBases());
    QString pasta = TIni::obter()->getDirAplicacao();
    for (;;) {
        const QStringList arquivos =
            IDialogosArquivo::servico().abrirArquivos(kTituloRestaurar, pasta, filtroRestaurar(), QStringLiteral("&Restaurar"));
        if (arquivos.isEmpty())
            return;
        pasta = QFileInfo(arquivos.first()).absolutePath();
        for (const QString& arquivo : arquivos) {
            // A failure ends the restore; the files restored before it stay.
            const bool continua = executar([&] {
                Respostas respostas;
                while (const auto pergunta = caso.proximaPergunta(arquivo, respostas))
                    respostas.responder(pergunta->chave, perguntar(*pergunta));
                if (respostas.respondida(ChavePergunta::kSubstituirDeclaracao)
                    && !respostas.sim(ChavePergunta::kSubstituirDeclaracao, false))
                    return;
                CasoRestaurarCopia::Resultado resultado;
                {
                    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                    const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
                    resultado = caso.restaurar(arquivo, respostas);
                }
                mostrar(resultado.sucesso);
            });
            if (!continua)
                return;
        }
    }
}

void ComandosArquivo::importar(TFMPrincipal& janela, Importacao tipo)
{
    const IdDeclaracaoPtr aberta = janela.declaracaoAberta();
    if (!aberta)
        return;
    IFachadaVAXO& fachada = FachadaJanelas::fachada();
    using Tipo = CasoImportarDemonstrativo::Tipo;
    Tipo tipoCaso = Tipo::kGanhosCapital;
    QString titulo;
    switch (tipo) {
    case Importacao::kGanhosCapital:
        titulo = QStringLiteral("Importação do Demonstrativo de Ganhos de Capital");
        break;
    case Importacao::kMoedaEstrangeira:
        tipoCaso = Tipo::kMoedaEstrangeira;
        titulo = QStringLiteral("Importação do Demonstrativo de Ganhos de Capital Moeda Estrangeira");
        break;
    case Importacao::kCarneLince:
        tipoCaso = Tipo::kCarneLince;
        titulo = QStringLiteral("Importação do Carnê-lince");
        break;
    case Importacao::kAtividadeRural:
        tipoCaso = Tipo::kAtividadeRural;
        titulo = QStringLiteral("Importação de Atividade Rural");
        break;
    }
    CasoImportarDemonstrativo caso(fachada, tipoCaso);
    if (tipo == Importacao::kMoedaEstrangeira)
        TMsgErro::ExibirDialogo(kAvisoMoka, kTituloAvisoMoka, 0, Botao::Ok, TipoDialogo::Informacao);

    // The sibling program names its export after the CPF.
    const QString nome = caso.nomeArquivo(aberta->getCPF());
    const QString filtro = QStringLiteral("%1 (%2 %3);;Todos os arquivos (*)").arg(titulo, nome, nome.toUpper());
    const QString arquivo =
        IDialogosArquivo::servico().abrirArquivo(titulo, TIni::obter()->getDirAplicacao(), filtro);
    if (arquivo.isEmpty())
        return;

    Respostas respostas;
    bool recusada = false;
    if (!executar([&] {
            while (const auto pergunta = caso.proximaPergunta(*aberta, respostas)) {
                const bool sim = perguntar(*pergunta);
                respostas.responder(pergunta->chave, sim);
                recusada = recusada || !sim;
            }
        })
        || recusada)
        return;

    // The import works on the stored declaration: what the frames changed is
    // saved first, and the declaration opened again on the same ficha after.
    const QString ficha = janela.noAtual() ? janela.noAtual()->text(0) : QString();
    janela.fecharDeclaracao();
    if (janela.declaracaoAberta())
        return;
    CasoImportarDemonstrativo::Resultado resultado;
    const bool importado = executar([&] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        resultado = caso.importar(*aberta, arquivo, respostas);
    });
    const IdDeclaracaoPtr id = fachada.obterIdDeclaracao(aberta->getCPF());
    janela.abrirDeclaracao(id ? id : aberta);
    if (!ficha.isEmpty())
        janela.irParaTitulo(ficha);
    if (importado && resultado.importado)
        mostrar(resultado.sucesso);
}
