#pragma once

#include "TFrameGenerico.h"

#include <memory>

namespace Ui {
class TfmFichaProvisoria;
}

// The frame of a ficha whose screen is not built yet: it names the ficha and
// says so. A pending item of such a ficha opens it and focuses nothing.
class TfmFichaProvisoria : public TFrameGenerico {
    Q_OBJECT

public:
    explicit TfmFichaProvisoria(QWidget* pai = nullptr);
    ~TfmFichaProvisoria() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void focarPendencia(const QString& campo) override;

private:
    std::unique_ptr<Ui::TfmFichaProvisoria> ui_;
};
