#pragma once

#include "model/IdDeclaracao.h"
#include "model/Pendencia.h"

#include <QWidget>
#include <memory>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class TfrListaPendencias;
}

// The list of a declaration's pending items, shown by the pending-items
// window and by the panel of the main window: the counters "Erros:" and
// "Avisos:", a notice, and the items grouped under a header line per ficha,
// each with the error or warning icon. A double-click or Enter on an item
// emits pendenciaEscolhida; header lines do nothing.
class TfrListaPendencias : public QWidget {
    Q_OBJECT

public:
    static inline const QString kAguarde = QStringLiteral("Aguarde. Verificando pendências...");
    static inline const QString kInstrucao = QStringLiteral(
        "Para corrigir erro ou aviso, clique na respectiva descrição, que o programa mostrará o campo a ser corrigido.");
    static inline const QString kSemPendencias1 =
        QStringLiteral("                    Não há erro nem aviso para esta declaração,");
    static inline const QString kSemPendencias2 =
        QStringLiteral("            de acordo com as informações fornecidas até o momento.");

    explicit TfrListaPendencias(QWidget* pai = nullptr);
    ~TfrListaPendencias() override;

    // Runs the check through the facade and shows it: 0 without items, 1
    // with warnings only, 2 with at least one error.
    int verificar(const IdDeclaracaoPtr& id);
    void limpar();

    const IdDeclaracaoPtr& declaracao() const { return id_; }
    const ListaPendencias& pendencias() const { return pendencias_; }
    int erros() const { return erros_; }
    int avisos() const { return avisos_; }
    bool temPendenciaDaFicha(const QString& ficha) const;
    QListWidget* lista() const;

signals:
    void pendenciaEscolhida(const IdDeclaracaoPtr& id, const Pendencia& pendencia);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void escolher(QListWidgetItem* linha);

    std::unique_ptr<Ui::TfrListaPendencias> ui_;
    IdDeclaracaoPtr id_;
    ListaPendencias pendencias_;
    int erros_ = 0;
    int avisos_ = 0;
};
