/*
 * Edits a grid's money cells in a CampoValor: the editor is loaded from the cell's Qt::UserRole
 * double, and the amount is written back to that role only when it differs, so an edit that leaves
 * the amount unchanged sets nothing.
 */
#include "DelegadoValor.h"

#include "CampoValor.h"

QWidget* DelegadoValor::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex& indice) const
{
    auto* campo = new CampoValor(pai);
    campo->setObjectName(QStringLiteral("editorValor"));
    // The editor takes its column's caption as its accessible name.
    campo->setAccessibleName(indice.model()->headerData(indice.column(), Qt::Horizontal).toString());
    campo->setFrame(false);
    return campo;
}

void DelegadoValor::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    auto* campo = static_cast<CampoValor*>(editor);
    campo->setValor(indice.data(Qt::UserRole).toDouble());
    campo->selectAll();
}

void DelegadoValor::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const
{
    const double valor = static_cast<CampoValor*>(editor)->valor();
    if (valor != indice.data(Qt::UserRole).toDouble())
        modelo->setData(indice, valor, Qt::UserRole);
}
