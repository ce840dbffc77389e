#pragma once

#include "TFrameGenerico.h"

#include <QList>
#include <memory>

class PaginaLeitura;
class QTabWidget;

namespace Ui {
class TfmDemonstrativoImportado;
}

// The screens of a demonstrative that the sibling programs fill (capital
// gains, foreign-currency gains): a list of the imported items, with
// "&Importar" (the main window's import command for the demonstrative),
// "&Abrir ..." (Enter and a double click too) and "&Ajuda"; and an item page,
// headed by the item's number and description, whose tabs show what was
// imported, read-only; "&Sair" goes back to the list. Nothing is edited
// here: a new import replaces the whole demonstrative.
class TfmDemonstrativoImportado : public TFrameGenerico {
    Q_OBJECT

public:
    ~TfmDemonstrativoImportado() override;

    void abrir(const IdDeclaracaoPtr& id) override;

    // The item of a row of the list, shown on the item page.
    void abrirItem(int linha);
    void voltarLista();
    bool mostrandoItem() const;
    QTabWidget& abas() const;

protected:
    struct Linha {
        QString item;
        QString descricao;
    };

    // acaoImportar: the objectName of the main window's import command.
    TfmDemonstrativoImportado(QWidget* pai, const QString& tituloDescricao, const QString& acaoImportar);

    // Reads the items of the declaration (kept for the item page) and gives
    // the rows of the list.
    virtual QList<Linha> carregar(const IdDeclaracao& id) = 0;
    // Fills the tabs of the item of a row; answers the page's heading.
    virtual QString montarItem(int linha, QTabWidget& abas) = 0;
    // Adds a page to the item's tabs.
    static PaginaLeitura* novaAba(QTabWidget& abas, const QString& titulo);
    // The item number as the list shows it: two digits.
    static QString numeroItem(int numero);

private:
    void importar();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    std::unique_ptr<Ui::TfmDemonstrativoImportado> ui_;
    QString acaoImportar_;
};
