#include "ComandosArquivo.h"

#include "FachadaJanelas.h"
#include "IDialogosArquivo.h"
#include "TFMPrincipal.h"
#include "TfmPendencia.h"
#include "TratamentoFalhas.h"
#include "dialogos/TFMImportacaoTelaInicialGenerica.h"
#include "dialogos/TFMImportacaoTelaSelecaoGenerica.h"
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

namespace {

// The rural bookkeeping program's screens: where its export comes from and
// what the ficha takes from it.
const QString kSecaoAjudaTalha = QStringLiteral("importacaoTalha");

TFMImportacaoTelaInicialGenerica::Textos textosInicioTalha()
{
    return {QStringLiteral("Importação de dados de Atividade Rural"),
            QStringLiteral("Importação de dados do Programa TALHA 2002"),
            QStringLiteral("Os dados desta ficha podem ser importados do programa TALHA de 2002 ou preenchidos pelo "
                           "declarante. A importação só pode ser realizada para imóvel rural no Brasil."),
            QStringLiteral("Retorna para o preenchimento da declaração, sem importar dados do programa TALHA 2002."),
            kSecaoAjudaTalha};
}

TFMImportacaoTelaSelecaoGenerica::Textos textosSelecaoTalha()
{
    return {QStringLiteral("Importação de Atividade Rural"),
            QStringLiteral("Selecione unidade e pasta onde está o arquivo gerado pela opção \"Exportar para o "
                           "VAXO2003\" do programa TALHA 2002."),
            QStringLiteral("Esta unidade/pasta não contém arquivos exportados. A importação da Atividade Rural deve "
                           "ser feita para esta declaração por meio de arquivo gerado pela opção \"Exportar para o "
                           "VAXO2003\" do programa TALHA 2002."),
            kSecaoAjudaTalha};
}

// Asks the use case's questions; false when the user kept what is there
// (or a failure was shown).
bool confirmarSubstituicao(CasoImportarDemonstrativo& caso, const IdDeclaracao& id, Respostas& respostas)
{
    bool recusada = false;
    const bool perguntado = ComandosArquivo::executar([&] {
        while (const auto pergunta = caso.proximaPergunta(id, respostas)) {
            const bool sim = ComandosArquivo::perguntar(*pergunta);
            respostas.responder(pergunta->chave, sim);
            recusada = recusada || !sim;
        }
    });
    return perguntado && !recusada;
}

// Imports one file into the declaration open in the window; the notice of
// success, or nothing when the file was refused (its message shown).
std::optional<Notificacao> importarArquivo(TFMPrincipal& janela, CasoImportarDemonstrativo& caso,
                                           const QString& arquivo, const Respostas& respostas)
{
    const IdDeclaracaoPtr aberta = janela.declaracaoAberta();
    if (!aberta)
        return std::nullopt;
    // The import works on the stored declaration: what the frames changed is
    // saved first, and the declaration opened again on the same ficha after.
    const QString ficha = janela.noAtual() ? janela.noAtual()->text(0) : QString();
    janela.fecharDeclaracao();
    if (janela.declaracaoAberta())
        return std::nullopt;
    CasoImportarDemonstrativo::Resultado resultado;
    const bool importado = ComandosArquivo::executar([&] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        resultado = caso.importar(*aberta, arquivo, respostas);
    });
    const IdDeclaracaoPtr id = FachadaJanelas::fachada().obterIdDeclaracao(aberta->getCPF());
    janela.abrirDeclaracao(id ? id : aberta);
    if (!ficha.isEmpty())
        janela.irParaTitulo(ficha);
    if (importado && resultado.importado)
        return resultado.sucesso;
    return std::nullopt;
}

// The rural import through its two screens: the start screen, the question
// when the months are filled, then the choice of the place and the file.
void importarPelasTelas(TFMPrincipal& janela, CasoImportarDemonstrativo& caso)
{
    const IdDeclaracaoPtr aberta = janela.declaracaoAberta();
    TFMImportacaoTelaInicialGenerica inicio(
        textosInicioTalha(),
        [&] {
            Respostas respostas;
            if (!confirmarSubstituicao(caso, *aberta, respostas))
                return;
            TFMImportacaoTelaSelecaoGenerica selecao(
                textosSelecaoTalha(), caso.nomeArquivo(aberta->getCPF()),
                [&](const QString& arquivo) { return importarArquivo(janela, caso, arquivo, respostas); }, &janela);
            selecao.exec();
        },
        &janela);
    inicio.exec();
}

} // namespace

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
    if (tipo == Importacao::kAtividadeRural) {
        importarPelasTelas(janela, caso);
        return;
    }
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
    if (!confirmarSubstituicao(caso, *aberta, respostas))
        return;
    if (const auto sucesso = importarArquivo(janela, caso, arquivo, respostas))
        mostrar(*sucesso);
}
