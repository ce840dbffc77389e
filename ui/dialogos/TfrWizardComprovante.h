#pragma once

#include "model/IdDeclaracao.h"

#include <QDialog>
#include <exception>
#include <memory>

class ComprovanteRendimentos;

namespace Ui {
class TfrWizardComprovante;
}

// "Assistente para preenchimento via Comprovante de Rendimentos": one yearly
// income statement copied box by box over five pages that follow the
// statement's layout (the holder's or a dependant's, the paying source,
// taxable income, exempt income, income taxed exclusively), then added to
// the open declaration's fichas by the statement's use case. Its field
// checks only warn; nothing the user typed is ever refused. In the
// simplified model the deduction lines are disabled and the descriptions
// hidden, since the flat discount replaces the deductions.
class TfrWizardComprovante : public QDialog {
    Q_OBJECT

public:
    static inline const QString kTextoAvancar = QStringLiteral("&Avançar >");
    static inline const QString kTextoFinalizar = QStringLiteral("&Finalizar");
    static inline const QString kSucesso = QStringLiteral("Os dados foram transportados com sucesso.");
    static inline const QString kInformeTipoDeducao = QStringLiteral("Informe o Tipo de Dedução.");
    static inline const QString kNIFonteInvalido = QStringLiteral("Número de inscrição no CNPJ/CPF inválido.");

    explicit TfrWizardComprovante(const IdDeclaracaoPtr& id, QWidget* pai = nullptr);
    ~TfrWizardComprovante() override;

    // Runs the assistant for the declaration; a failure of the transfer
    // (the store's included) is raised here, after the window closed. No
    // declaration is a caller's mistake: "ID com valor nil.".
    static void mostrarAssistenteComprovante(const IdDeclaracaoPtr& id, QWidget* pai = nullptr);

    // The statement as the pages hold it.
    ComprovanteRendimentos comprovante() const;
    int paginaAtual() const;
    // The help topic of the page shown.
    int contextoAjuda() const { return contextoAjuda_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aplicarModelo(bool completa);
    void rgTipoRendimentoClick();
    void rgPrevidenciaPrivFAPIClick();
    void aoMudarFoco(QWidget* antigo, QWidget* novo);
    void tabRendimentosExit();
    void bAnteriorClick();
    void bProximoClick();
    void mostrarPagina(int indice);
    void finalizar();

    std::unique_ptr<Ui::TfrWizardComprovante> ui_;
    IdDeclaracaoPtr id_;
    int contextoAjuda_ = 0;
    // A failure of the transfer, raised again once the window is closed so
    // that it never crosses the toolkit's event loop.
    std::exception_ptr falha_;
};
