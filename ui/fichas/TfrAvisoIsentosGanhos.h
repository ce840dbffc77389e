#pragma once

#include <QDialog>
#include <memory>

class CampoValor;
class RendIsentosNaoTributaveis;

namespace Ui {
class TfrAvisoIsentosGanhos;
}

// "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital": the exempt
// gains the user types when the capital-gains demonstrative was not filled
// (left column), beside what the demonstratives carry over (right column),
// their totals and the total of line 02 of the exempt-income ficha. Each
// typed amount goes into the ficha at once; the ficha's screen saves it.
// Modal to the main window only, so the calculator it opens stays usable.
class TfrAvisoIsentosGanhos : public QDialog {
    Q_OBJECT

public:
    // The amounts carried over from the demonstratives, per line.
    struct Transportados {
        double pequenoValor = 0;
        double unicoImovel = 0;
        double outrosImoveis = 0;
    };

    TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis& ficha, const Transportados& transportados,
                          QWidget* pai = nullptr);
    ~TfrAvisoIsentosGanhos() override;

    // Puts the cursor in the box of a pending item's field (line A for any
    // other field).
    void focarCampo(const QString& campo);
    // Both columns added: what line 02 shows.
    double totalLinha02() const;

private:
    void guardar();
    void atualizarTotais();

    std::unique_ptr<Ui::TfrAvisoIsentosGanhos> ui_;
    RendIsentosNaoTributaveis& ficha_;
    Transportados transportados_;
};
