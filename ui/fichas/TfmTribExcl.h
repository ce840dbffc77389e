#pragma once

#include "TFrameGenerico.h"

#include <memory>

class RendTribExclusiva;

namespace Ui {
class TfmTribExcl;
}

// "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva" (full model):
// lines 01. to 05. show what the income from companies and the
// demonstratives computed, 06. and 07. are typed, 08. shows the dependants'
// 13th salaries and lines, the lines edited in TfmLucrosDependentes;
// "TOTAL :" is the declaration's exclusive total.
class TfmTribExcl : public TFrameGenerico {
    Q_OBJECT

public:
    explicit TfmTribExcl(QWidget* pai = nullptr);
    ~TfmTribExcl() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void atualizar() override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    RendTribExclusiva& ficha() const;
    void aoAlterar();
    void abrirDependentes();
    void mostrarCalculados();

    std::unique_ptr<Ui::TfmTribExcl> ui_;
    bool carregando_ = false;
};
