#pragma once

#include "TFrameGenerico.h"

#include <memory>

namespace Ui {
class TfmInventariante;
}

// "Espólio": the estate administrator's CPF, name and address. Each field is
// written into the ficha as it is left; a refused CPF or name is shown at once.
class TfmInventariante : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kCampoCPF = QStringLiteral("N.º do CPF do Inventariante");
    static inline const QString kCampoNome = QStringLiteral("Nome do Inventariante");
    static inline const QString kCPFDoContribuinte =
        QStringLiteral("O CPF do Inventariante não pode ser o mesmo do Contribuinte");

    explicit TfmInventariante(QWidget* pai = nullptr);
    ~TfmInventariante() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    void aoSairCPF();
    void aoSairNome();
    void aoSairEndereco();

    std::unique_ptr<Ui::TfmInventariante> ui_;
    bool carregando_ = false;
};
