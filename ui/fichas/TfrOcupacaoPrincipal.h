#pragma once

#include <QDialog>
#include <memory>

class IIteratorTabela;
class QTreeWidgetItem;

namespace Ui {
class TfrOcupacaoPrincipal;
}

// The occupation groups and their occupations, from which the taxpayer's
// main occupation is chosen: a group opens to its occupations, and an
// occupation is chosen with "&OK" or a double click.
class TfrOcupacaoPrincipal : public QDialog {
    Q_OBJECT

public:
    TfrOcupacaoPrincipal(const std::shared_ptr<IIteratorTabela>& grupos, const QString& atual, QWidget* pai = nullptr);
    ~TfrOcupacaoPrincipal() override;

    // The occupation chosen; empty when none.
    QString codigo() const;

private:
    void aoMudarSelecao();
    void aoAtivar(QTreeWidgetItem* item);

    std::unique_ptr<Ui::TfrOcupacaoPrincipal> ui_;
};
