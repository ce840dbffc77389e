#pragma once

#include "DialogosArquivoRoteiro.h"
#include "RespondedorModal.h"
#include "ServicoMensagensRoteiro.h"

#include "FachadaJanelas.h"
#include "IDialogosArquivo.h"
#include "TFMPrincipal.h"
#include "TFrameGenerico.h"

#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoCriarDeclaracao.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The main window of a test: a temporary folder as the working directory
// (its VAXO2003.INI, its Dados/), the shipped tables (VAXO_DADOS_TESTE), the
// scripted message service and file dialogs installed, the window shown
// offscreen. Everything is put back when it goes.
//
//     JanelaTeste t;
//     auto id = t.criar("11144477735", "ANA", true);
//     t.mensagens->responder(Botao::Sim);
//     t.acao("acaoFechar")->trigger();
class JanelaTeste {
public:
    // The settings given are written as the folder's VAXO2003.INI before the
    // program reads it (a relative folder in them hangs off this folder).
    explicit JanelaTeste(const QString& configuracoes = QString()) : anterior_(QDir::currentPath())
    {
        QDir::setCurrent(pasta.path());
        if (!configuracoes.isEmpty()) {
            QFile ini(pasta.filePath(QString::fromLatin1(TIni::kNomeArquivo)));
            if (ini.open(QIODevice::WriteOnly))
                ini.write(configuracoes.toUtf8());
        }
        QDir().mkpath(dirDados());
        TMsgErro::definirServico(mensagens);
        IDialogosArquivo::definirServico(arquivos);
        fachada = FabricaVAXO::criarFachada(dirDados(), dirTabelas());
        FachadaJanelas::definir(fachada);
        ini = TIni::obter();
        janela = std::make_unique<TFMPrincipal>();
        janela->resize(1000, 700);
        janela->show();
        janela->activateWindow();
        if (!QTest::qWaitForWindowExposed(janela.get()))
            qWarning("a janela principal não apareceu");
    }

    ~JanelaTeste()
    {
        janela.reset();
        FachadaJanelas::definir(nullptr);
        fachada.reset();
        TMsgErro::definirServico(nullptr);
        IDialogosArquivo::definirServico(nullptr);
        ini.reset();
        QDir::setCurrent(anterior_);
    }

    JanelaTeste(const JanelaTeste&) = delete;
    JanelaTeste& operator=(const JanelaTeste&) = delete;

    static QString dirTabelas()
    {
        const QByteArray dados = qgetenv("VAXO_DADOS_TESTE");
        return QString::fromLocal8Bit(dados.isEmpty() ? QByteArray("data") : dados) + u'/';
    }
    QString dirDados() const { return pasta.filePath(QStringLiteral("Dados")) + u'/'; }

    QAction* acao(const char* nome) const
    {
        auto* a = janela->findChild<QAction*>(QString::fromLatin1(nome));
        if (!a)
            qWarning("ação %s não encontrada", nome);
        return a;
    }

    // A declaration created as the new-declaration dialog creates it.
    IdDeclaracaoPtr criar(const QString& cpf, const QString& nome, bool completa)
    {
        return CasoCriarDeclaracao(*fachada).criar(cpf, nome, completa);
    }

    IdDeclaracaoPtr registrada(const QString& cpf) const { return fachada->obterIdDeclaracao(cpf); }
    int quantidade() const { return fachada->listarIdDeclaracoes()->quantidade(); }
    QString tituloAtual() const { return janela->frameAtual() ? janela->frameAtual()->getTitulo() : QString(); }

    QTemporaryDir pasta;
    std::shared_ptr<ServicoMensagensRoteiro> mensagens = std::make_shared<ServicoMensagensRoteiro>();
    std::shared_ptr<DialogosArquivoRoteiro> arquivos = std::make_shared<DialogosArquivoRoteiro>();
    std::shared_ptr<IFachadaVAXO> fachada;
    std::shared_ptr<TIni> ini;
    std::unique_ptr<TFMPrincipal> janela;

private:
    QString anterior_;
};
