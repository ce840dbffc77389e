/*
 * Asks which model a new declaration uses. The two choice buttons set completa_ and accept, and
 * cancel rejects; escolherModelo turns anything but acceptance into EAbortar, so a caller that
 * gets a value always got a choice.
 */
#include "TfrOpcaoDeclaracao.h"

#include "ui_TfrOpcaoDeclaracao.h"

#include "JanelaAjuda.h"

#include "core/Excecao.h"

TfrOpcaoDeclaracao::TfrOpcaoDeclaracao(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfrOpcaoDeclaracao>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    connect(ui_->botaoCompleta, &QPushButton::clicked, this, [this] {
        completa_ = true;
        accept();
    });
    connect(ui_->botaoSimplificada, &QPushButton::clicked, this, [this] {
        completa_ = false;
        accept();
    });
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this] { JanelaAjuda::mostrar(kContextoAjuda, this); });
    JanelaAjuda::ligarTeclaAjuda(this, kContextoAjuda);
}

TfrOpcaoDeclaracao::~TfrOpcaoDeclaracao() = default;

bool TfrOpcaoDeclaracao::escolherModelo(QWidget* pai)
{
    TfrOpcaoDeclaracao dialogo(pai);
    // Closing the window from its frame also rejects, so it raises just as Cancelar does.
    if (dialogo.exec() != QDialog::Accepted)
        throw EAbortar();
    return dialogo.completa_;
}
