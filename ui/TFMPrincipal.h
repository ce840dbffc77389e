#pragma once

#include "IMostraCampos.h"

#include "model/IdDeclaracao.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <memory>

class BarraResultado;
class CasoAbrirDeclaracao;
class QAction;
class QMenu;
class QTimer;
class QTreeWidgetItem;
class TFrameGenerico;
class TIni;
class TfrListaPendencias;

namespace Ui {
class TFMPrincipal;
}

// The program's one window. With no declaration open it shows the
// background picture and the commands over the stored declarations; with one
// open, the tree of its fichas, the frame of the chosen ficha under its title
// bar and, when asked, the pending-items panel.
//
// Commands are QActions of the form, by objectName: acaoNova, acaoAbrir,
// acaoFechar, acaoExcluir, acaoImportarAnterior, acaoVerificarPendencias,
// acaoSair (menu menuDeclaracao, with menuImprimir); acaoDeclaracaoCompleta,
// acaoDeclaracaoSimplificada, acaoResumo, acaoRuralBrasil, acaoRuralExterior,
// acaoGanhosCapital, acaoMoedaEstrangeira, acaoRendaVariavel (menu
// menuPreenchimento); the fichas of the current group (menuFichas);
// acaoConverter, acaoMostrarFichas, acaoMostrarPendencias (menuFerramentas,
// with menuCopiaSeguranca); the help texts (menuAjuda, with menuImprimirAjuda
// printing parts of them); acaoFichaAnterior and
// acaoProximaFicha with their drop-down menus menuFichaAnterior and
// menuProximaFicha; printing (menuImprimir, acaoConfigurarImpressora,
// acaoImprimir), acaoTransmitir and acaoCalculadora. The file commands
// (acaoGravarEntrega, acaoGravarCopia, acaoRestaurarCopia, acaoImportarMovo,
// acaoImportarMoka, acaoImportarCarneLince) run through ComandosArquivo. The
// assistant is there and disabled until it is built.
//
// Under the ficha, the bar barraResultado shows the tax to pay or to refund
// under both models; it follows every change a frame announces.
//
// Frames are created by RegistroFichas the first time their ficha is chosen
// and destroyed when the declaration is closed.
class TFMPrincipal : public QMainWindow, public IMostraCampos {
    Q_OBJECT

public:
    static inline const QString kPerguntaFecharPrimeiro =
        QStringLiteral("Para %s, é necessário fechar a atual. Deseja fechar?");
    static inline const QString kPerguntaSair = QStringLiteral("Deseja sair do programa?");
    static inline const QString kAvisoEsconderFichas = QStringLiteral(
        "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones da barra "
        "de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o botão%lCancelar ou, "
        "após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de fichas.");
    static inline const QString kAvisoTela = QStringLiteral(
        "Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 pixels ou maior "
        "e fontes pequenas.  Caso queira preencher a declaração de ajuste anual do VAXO2003 com monitor 640 x 480 "
        "pixels, siga rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração (recomendável), "
        "no Menu Iniciar do Windows, selecione Configurações>Painel de controle>Vídeo. Clique na guia Configurações e "
        "selecione a área da tela para 800 por 600 pixels ou superior e para fontes pequenas. ");
    static constexpr int kLarguraArvore = 169;

    explicit TFMPrincipal(QWidget* pai = nullptr);
    ~TFMPrincipal() override;

    // The screen rule of the start: a screen below 800 x 600 or above 96
    // dots per inch hides the tree, maximises the window and says so; one of
    // exactly 800 x 600 only maximises it.
    void aplicarRegraTela(const QSize& tela, qreal pontosPorPolegada);

    // Opening and closing the declaration (the window's two states).
    void abrirDeclaracao(const IdDeclaracaoPtr& id);
    void fecharDeclaracao();
    // After a store failure: the current frame is left without saving.
    void fecharAposFalha();
    // Asks to close the open declaration before a command; false when the
    // user keeps it (or nothing is open: true).
    bool fecharPrimeiro(const QString& paraQue);
    const IdDeclaracaoPtr& declaracaoAberta() const;

    // The fichas.
    TFrameGenerico* frameAtual() const { return frameAtual_; }
    QTreeWidgetItem* noAtual() const { return noAtual_; }
    TFrameGenerico* frame(const QString& classe) const { return frames_.value(classe); }
    // The first node of that text, or the next one that is a ficha.
    bool irParaTitulo(const QString& titulo);
    void selecionarNo(QTreeWidgetItem* no);
    void fichaAnterior();
    void proximaFicha();
    // The nodes in tree order.
    const QList<QTreeWidgetItem*>& nosEmOrdem() const { return ordem_; }

    void verificarPendencias();
    void mostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    TfrListaPendencias* painelPendencias() const;

    // The commands that need a stored declaration.
    void habilitarPorCadastro();

    // The bar of the result under both models, and its refresh (at once; the
    // changes of the fichas ask for it a moment later, once per burst).
    BarraResultado* barraResultado() const { return barraResultado_; }
    void atualizarResultado();

    // "Converter declaração para Simplificada/Completa": the conversion's
    // questions, then the declaration closed, converted and opened again.
    void converterModelo();

    // "&Preencher via assistente Comprovante de Rendimentos": the current
    // ficha is left (and saves) first and shown again afterwards, so it shows
    // what the statement added.
    void preencherPeloAssistente();

signals:
    // The first paint of the window (start-up measures and screenshots wait for it).
    void pintada();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void conectarComandos();
    void comando(QAction* acao, std::function<void()> trabalho);
    void disporSemDeclaracao();
    void disporComDeclaracao(const IdDeclaracao& id);
    void construirArvore(bool completa);
    void destruirFrames();
    QTreeWidgetItem* comFrame(QTreeWidgetItem* no) const;
    TFrameGenerico* obterFrame(QTreeWidgetItem* no);
    void ativarNo(QTreeWidgetItem* no, const Pendencia* pendencia);
    void reconstruirMenuFichas(QTreeWidgetItem* grupo);
    void atualizarNavegacao();
    void preencherMenuVizinhos(QMenu* menu, bool anteriores);
    void aoMudarFoco(QWidget* antigo, QWidget* novo);
    void alternarArvore(bool mostrar);
    void alternarPainelPendencias(bool mostrar);
    void novaDeclaracao();
    void abrirPeloDialogo();
    void excluirPeloDialogo();
    void importarAnterior();
    void mostrarAjudaContexto();
    void mostrarTordo();
    void pedirResultado();
    void salvarFrameAtual();

    std::unique_ptr<Ui::TFMPrincipal> ui_;
    std::shared_ptr<TIni> ini_;
    std::unique_ptr<CasoAbrirDeclaracao> caso_;
    QHash<QString, TFrameGenerico*> frames_;
    QList<QTreeWidgetItem*> ordem_;
    TFrameGenerico* frameAtual_ = nullptr;
    QTreeWidgetItem* noAtual_ = nullptr;
    QTreeWidgetItem* grupoAtual_ = nullptr;
    bool grupoDefinido_ = false;
    bool seguirFoco_ = false;
    bool selecionando_ = false;
    QMenu* menuFichaAnterior_ = nullptr;
    QMenu* menuProximaFicha_ = nullptr;
    bool pintada_ = false;
    int larguraArvore_ = kLarguraArvore;
    BarraResultado* barraResultado_ = nullptr;
    QTimer* relogioResultado_ = nullptr;
};
