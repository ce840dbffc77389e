#pragma once

#include <QStyledItemDelegate>

// The money cells of a grid: edited in the program's money field (no minus,
// two decimals, the thousands points back once left). The amount lives in
// the cell's Qt::UserRole as a double; the grid's owner shows the formatted
// text and reacts to the change of that role.
class DelegadoValor : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
};
