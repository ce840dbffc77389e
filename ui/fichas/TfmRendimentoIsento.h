#pragma once

#include "TFrameGenerico.h"

#include <memory>
#include <vector>

class CampoValor;
class RendIsentosNaoTributaveis;

namespace Ui {
class TfmRendimentoIsento;
}

// "Rendimentos Isentos e Não-Tributáveis" (full model): lines 01. to 11.
// The typed amounts go into the ficha as they change; line 02 (the exempt
// capital gains) opens TfrAvisoIsentosGanhos when it gets the focus, line 05
// shows the rural activity's exempt part, line 10 the dependants' lines,
// edited in TfmLucrosDependentes; TOTAL is the declaration's exempt total.
class TfmRendimentoIsento : public TFrameGenerico {
    Q_OBJECT

public:
    explicit TfmRendimentoIsento(QWidget* pai = nullptr);
    ~TfmRendimentoIsento() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void atualizar() override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Linha {
        CampoValor* campo;
        const QString* pendencia;
        double (RendIsentosNaoTributaveis::*ler)() const;
        void (RendIsentosNaoTributaveis::*gravar)(double);
    };

    RendIsentosNaoTributaveis& ficha() const;
    void aoAlterarValor(const Linha& linha);
    void aoAlterarDescricao();
    void abrirGanhos(const QString& campo);
    void abrirDependentes();
    void mostrarCalculados();

    std::unique_ptr<Ui::TfmRendimentoIsento> ui_;
    std::vector<Linha> linhas_;
    bool carregando_ = false;
    bool emGanhos_ = false;
};
