/*
 * Saves the chosen declaration into a delivery file in a chosen place and then offers to transmit
 * it. gravar takes the first selected identity and refreshes it from the register. Inside
 * ComandosArquivo::executar it runs, in order, the question before writing again,
 * converterSeMaisFavoravel, acertarImposto, conferirPendencias and the write itself, and any step
 * that returns false stops the save. When a file comes out, the list is reopened, the row is
 * reselected by CPF and oferecerTransmissao runs. conferirPendencias may store pendenciasDe_ and
 * accept, which closes the dialog.
 */
#include "TfrGravarDeclaracao.h"

#include "ui_TfrGravarDeclaracao.h"

#include "ComandosArquivo.h"
#include "FachadaJanelas.h"
#include "dialogos/IUnidadesGravacao.h"
#include "dialogos/TfrAvisoPendenciasGravacao.h"
#include "dialogos/TfrImpostoPagar.h"
#include "dialogos/TfrImpostoRestituir.h"
#include "dialogos/TfrListaIdDeclaracoes.h"
#include "dialogos/TfrMsgGateway.h"

#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoConverterModelo.h"
#include "services/casos/CasoGravarEntrega.h"
#include "services/casos/CasoTransmitir.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>

TfrGravarDeclaracao::TfrGravarDeclaracao(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfrGravarDeclaracao>())
{
    ui_->setupUi(this);
    resize(560, 440);
    lista_ = new TfrListaIdDeclaracoes(ui_->painelLista);
    lista_->setObjectName(QStringLiteral("TfrListaIdDeclaracoes"));
    // Save is enabled only while at least one row is selected.
    connect(lista_->lista(), &QTreeWidget::itemSelectionChanged, this,
            [this] { ui_->botaoGravar->setEnabled(!lista_->selecionadas().isEmpty()); });

    unidades_ = IUnidadesGravacao::servico().unidades();
    for (qsizetype i = 0; i < unidades_.size(); ++i) {
        const ArquivosEntrega::Unidade& unidade = unidades_[i];
        // The first place is labelled as the program's own folder and starts checked; the others
        // follow in the service's order, named opcaoUnidade0, opcaoUnidade1 and so on.
        const QString texto = i == 0 ? QStringLiteral("Pasta %1 do programa (%2)").arg(unidade.rotulo, unidade.pasta)
                                     : QStringLiteral("%1 (%2)").arg(unidade.rotulo, unidade.pasta);
        auto* opcao = new QRadioButton(texto, ui_->grupoUnidades);
        opcao->setObjectName(QStringLiteral("opcaoUnidade%1").arg(i));
        opcao->setChecked(i == 0);
        ui_->disposicaoUnidades->addWidget(opcao);
        opcoes_.append(opcao);
    }
    connect(ui_->botaoGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(ui_->botaoFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrGravarDeclaracao::~TfrGravarDeclaracao() = default;

void TfrGravarDeclaracao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The list frame is activated once, on the first show, and takes the focus.
    if (!ativada_) {
        ativada_ = true;
        lista_->ativar(ui_->painelLista, nullptr);
        lista_->lista()->setFocus();
    }
}

void TfrGravarDeclaracao::selecionarCPF(const QString& cpf)
{
    QTreeWidget* arvore = lista_->lista();
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = arvore->topLevelItem(i);
        const IdDeclaracaoPtr id = TfrListaIdDeclaracoes::identidade(linha);
        // The first row whose identity has this CPF becomes current and selected; when no row
        // matches, the list is left as it was.
        if (id && id->getCPF() == cpf) {
            arvore->setCurrentItem(linha);
            linha->setSelected(true);
            return;
        }
    }
}

// Offers the simplified model when CasoGravarEntrega has an offer. On Yes it asks each question
// CasoConverterModelo needs, converts, and shows the notifications. Every path returns true, so
// the save goes on whether the user declines or converts.
bool TfrGravarDeclaracao::converterSeMaisFavoravel(IdDeclaracaoPtr& id)
{
    IFachadaVAXO& fachada = FachadaJanelas::fachada();
    CasoGravarEntrega caso(fachada, TIni::obter()->getDirAplicacao());
    const auto oferta = caso.ofertaSimplificada(*id);
    if (!oferta || !ComandosArquivo::perguntar(oferta->pergunta))
        return true;
    CasoConverterModelo conversao(fachada);
    Respostas respostas;
    // Questions keep coming until proximaPergunta returns none; each answer is recorded under its
    // key, and the gathered answers go into the next call.
    while (const auto pergunta = conversao.proximaPergunta(*id, respostas))
        respostas.responder(pergunta->chave, ComandosArquivo::perguntar(*pergunta));
    const CasoConverterModelo::Resultado resultado = conversao.executar(*id, respostas);
    for (const Notificacao& n : resultado.notificacoes)
        ComandosArquivo::mostrar(n);
    // The register's identity now tells the model the file is written for.
    if (resultado.convertida) {
        // id refers to gravar's variable, so the later steps and the write use the converted
        // identity; if the register has none for the CPF, the old one stays.
        if (IdDeclaracaoPtr convertida = fachada.obterIdDeclaracao(id->getCPF()))
            id = convertida;
    }
    return true;
}

bool TfrGravarDeclaracao::acertarImposto(const IdDeclaracaoPtr& id)
{
    CasoGravarEntrega caso(FachadaJanelas::fachada(), TIni::obter()->getDirAplicacao());
    const CasoGravarEntrega::SituacaoImposto situacao = caso.situacaoImposto(*id);
    using Tipo = CasoGravarEntrega::SituacaoImposto::Tipo;
    // When tax is owed, the quotas dialog opens; its number is stored only on OK, and the save
    // goes on in both cases.
    if (situacao.tipo == Tipo::kPagar) {
        TfrImpostoPagar dialogo(situacao.valor, situacao.maximoQuotas, situacao.numeroQuotas, this);
        // Closed without OK, the number stored stands.
        if (dialogo.exec() == QDialog::Accepted)
            caso.definirQuotas(*id, dialogo.quotas());
        return true;
    }
    if (situacao.tipo != Tipo::kRestituir)
        return true;
    // For a refund with an address abroad there is no bank dialog; the case sets the refund data
    // itself, and its warning is shown if there is one.
    if (situacao.enderecoExterior) {
        const CasoGravarEntrega::Restituicao restituicao = caso.definirDadosRestituicao(*id);
        if (restituicao.aviso)
            ComandosArquivo::mostrar(*restituicao.aviso);
        return true;
    }
    TfrImpostoRestituir dialogo(situacao.valor, situacao.dadosBancarios, this);
    // Cancelling the bank dialog stops the save.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    caso.definirDadosRestituicao(*id, dialogo.dados());
    return true;
}

bool TfrGravarDeclaracao::conferirPendencias(const IdDeclaracaoPtr& id)
{
    CasoGravarEntrega caso(FachadaJanelas::fachada(), TIni::obter()->getDirAplicacao());
    const ListaPendencias pendencias = caso.pendencias(*id);
    // Errors block the save whatever the answer; on Yes the identity is kept in pendenciasDe_ and
    // the dialog accepts, so the caller can show the list.
    if (CasoGravarEntrega::temErros(pendencias)) {
        if (TMsgErro::ExibirDialogo(CasoGravarEntrega::kPerguntaAbrirPendencias, QString(), 0,
                                    Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao)
            == Botao::Sim) {
            pendenciasDe_ = id;
            accept();
        }
        return false;
    }
    // With no pending items at all, the save goes on without asking.
    if (pendencias.empty())
        return true;
    switch (TfrAvisoPendenciasGravacao::perguntar(this)) {
    case TfrAvisoPendenciasGravacao::Escolha::kGravar: return true;
    case TfrAvisoPendenciasGravacao::Escolha::kCorrigir:
        pendenciasDe_ = id;
        accept();
        return false;
    case TfrAvisoPendenciasGravacao::Escolha::kCancelar: return false;
    }
    // Reached only for an Escolha value outside the three cases above.
    return false;
}

void TfrGravarDeclaracao::gravar()
{
    const QList<IdDeclaracaoPtr> selecionadas = lista_->selecionadas();
    if (selecionadas.isEmpty())
        return;
    // The identity as the register holds it now (an earlier save marked it).
    IdDeclaracaoPtr id = FachadaJanelas::fachada().obterIdDeclaracao(selecionadas.first()->getCPF());
    // When the register has no entry for the CPF, the identity from the list is used.
    if (!id)
        id = selecionadas.first();
    int unidade = 0;
    // The checked radio gives the place; if none is checked, index 0 is used, which is the
    // program's folder.
    for (qsizetype i = 0; i < opcoes_.size(); ++i) {
        if (opcoes_[i]->isChecked())
            unidade = static_cast<int>(i);
    }

    QString arquivo;
    // executar reports whether the steps ran to the end. arquivo stays empty when a step stopped
    // the save or no file was written, and in that case no transmission is offered.
    const bool concluida = ComandosArquivo::executar([&] {
        CasoGravarEntrega caso(FachadaJanelas::fachada(), TIni::obter()->getDirAplicacao());
        if (const auto pergunta = caso.perguntaGravarNovamente(*id); pergunta && !ComandosArquivo::perguntar(*pergunta))
            return;
        if (!converterSeMaisFavoravel(id) || !acertarImposto(id) || !conferirPendencias(id))
            return;
        QString pasta;
        // Index 0, or an index past the list, uses the default folder, which is prepared first
        // with its notification shown.
        if (unidade == 0 || unidade >= unidades_.size()) {
            ComandosArquivo::mostrar(caso.prepararPastaPadrao());
            pasta = caso.pastaPadrao();
        } else {
            pasta = unidades_[unidade].pasta;
        }
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor when the lambda leaves, whether by return or by exception.
        const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        const CasoGravarEntrega::Gravacao gravacao = caso.gravar(*id, pasta);
        arquivo = gravacao.arquivo;
        for (const Notificacao& n : gravacao.notificacoes)
            ComandosArquivo::mostrar(n);
    });
    if (!concluida || arquivo.isEmpty())
        return;

    // The list shows the declaration as written.
    lista_->abrir(nullptr);
    // Reopening rebuilds the rows, so the written declaration is selected again by its CPF.
    selecionarCPF(id->getCPF());
    oferecerTransmissao(arquivo);
}

void TfrGravarDeclaracao::oferecerTransmissao(const QString& arquivo)
{
    // Drops as many leading characters of the case's text as this class's kGravacaoConcluida has,
    // plus two, and keeps the rest for the message shown when the user declines to transmit.
    const QString entrega = CasoGravarEntrega::kGravacaoConcluida.mid(kGravacaoConcluida.size() + 2);
    // Without the transmitter installed, only the completion message is shown.
    if (!CasoTransmitir::instalado()) {
        TMsgErro::ExibirDialogo(CasoGravarEntrega::kGravacaoConcluida, QString(), 0, Botao::Ok, TipoDialogo::Informacao);
        return;
    }
    if (TMsgErro::ExibirDialogo(kPerguntaTransmitir, QString(), 0, Botao::Sim | Botao::Nao, TipoDialogo::Confirmacao)
        != Botao::Sim) {
        TMsgErro::ExibirDialogo(entrega, QString(), 0, Botao::Ok, TipoDialogo::Informacao);
        return;
    }
    ComandosArquivo::executar([&] {
        CasoTransmitir caso(FachadaJanelas::fachada());
        caso.listarArquivo(arquivo);
        // The single listed file is index 0, both for selection and for the transmission.
        const CasoTransmitir::Selecao selecao = caso.selecionar(0);
        if (selecao.recibo)
            ComandosArquivo::mostrar(*selecao.recibo);
        QList<CasoTransmitir::Envio> envios;
        {
            // The transmitter's call blocks until it answers.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            envios = caso.transmitir({0});
        }
        // Each send shows its message; a send that carries an offer opens TfrMsgGateway with the
        // same case.
        for (const CasoTransmitir::Envio& envio : envios) {
            ComandosArquivo::mostrar(envio.mensagem);
            if (envio.oferta)
                TfrMsgGateway::executar(caso, *envio.oferta, this);
        }
    });
}
