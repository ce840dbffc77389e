#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TFMImportacaoTelaInicialGenerica;
}

// The first screen of an import from a sibling program: what the ficha can
// take from it, and the way on to the choice of the file ("&Seleção"), back
// to the declaration ("&Fechar") or to the help ("&Ajuda"). "&Seleção"
// hides this screen and runs aoSelecionar (the caller's questions and its
// selection screen); this screen closes after it.
//
// Controls by objectName: rotuloCabecalho, rotuloExplicacao, botaoSelecao,
// botaoFechar, botaoAjuda.
class TFMImportacaoTelaInicialGenerica : public QDialog {
    Q_OBJECT

public:
    struct Textos {
        QString titulo;
        QString cabecalho;
        QString explicacao;
        // What "&Fechar" does, beside it.
        QString fechar;
        // The help text's section for "&Ajuda" and F1.
        QString secaoAjuda;
    };

    TFMImportacaoTelaInicialGenerica(const Textos& textos, std::function<void()> aoSelecionar,
                                     QWidget* pai = nullptr);
    ~TFMImportacaoTelaInicialGenerica() override;

private:
    std::unique_ptr<Ui::TFMImportacaoTelaInicialGenerica> ui_;
    std::function<void()> aoSelecionar_;
};
