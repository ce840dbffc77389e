#pragma once

#include "services/casos/ArquivosEntrega.h"

#include "model/IdDeclaracao.h"

#include <QDialog>
#include <QList>
#include <memory>

class QRadioButton;
class TfrListaIdDeclaracoes;

namespace Ui {
class TfrGravarDeclaracao;
}

// "Gravar declaração": the declarations of the register and where to write
// the delivery file (the program's GRAVADAS/ folder, preselected, then each
// removable medium). "&Gravar" walks the save for the chosen declaration:
// the question before writing it again, the offer of the simplified model
// when it is better, the quotas or the refund's bank, the pending items, the
// file, and the offer to transmit it when the transmitter is installed.
// Blocking errors close the dialog with pendenciasDe() set, so that the
// main window shows their list.
//
// Controls by objectName: the list frame TfrListaIdDeclaracoes,
// opcaoUnidade0, opcaoUnidade1 ... (in the order of the places),
// botaoGravar, botaoFechar.
class TfrGravarDeclaracao : public QDialog {
    Q_OBJECT

public:
    static inline const QString kPerguntaTransmitir = QStringLiteral(
        "Gravação concluída com sucesso. Voce possui instalado o Kurierpost que é usado para entregar a declaração via "
        "internet. Deseja transmitir a declaração agora?");
    static inline const QString kGravacaoConcluida = QStringLiteral("Gravação concluída com sucesso");

    explicit TfrGravarDeclaracao(QWidget* pai = nullptr);
    ~TfrGravarDeclaracao() override;

    // The declaration whose pending items the user asked to see.
    const IdDeclaracaoPtr& pendenciasDe() const { return pendenciasDe_; }
    TfrListaIdDeclaracoes* listaFrame() const { return lista_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void gravar();
    // False when the save stops here.
    bool converterSeMaisFavoravel(IdDeclaracaoPtr& id);
    bool acertarImposto(const IdDeclaracaoPtr& id);
    bool conferirPendencias(const IdDeclaracaoPtr& id);
    void oferecerTransmissao(const QString& arquivo);
    void selecionarCPF(const QString& cpf);

    std::unique_ptr<Ui::TfrGravarDeclaracao> ui_;
    TfrListaIdDeclaracoes* lista_;
    QList<ArquivosEntrega::Unidade> unidades_;
    QList<QRadioButton*> opcoes_;
    IdDeclaracaoPtr pendenciasDe_;
    bool ativada_ = false;
};
