/*
 * A read-only table model that stores only the column captions: the row count and every cell value
 * are fetched from the two callbacks on each call. Views learn of changes only through recarregar
 * or linhaAlterada.
 */
#include "ModeloTabelaLista.h"

#include "core/Formatos.h"

#include <QDate>

ModeloTabelaLista::ModeloTabelaLista(QStringList colunas, Linhas linhas, Celula celula, QObject* pai)
    : QAbstractTableModel(pai), colunas_(std::move(colunas)), linhas_(std::move(linhas)), celula_(std::move(celula))
{
}

int ModeloTabelaLista::rowCount(const QModelIndex& pai) const
{
    // A flat table: only the invisible root has children.
    return pai.isValid() ? 0 : linhas_();
}

int ModeloTabelaLista::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant ModeloTabelaLista::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (papel == Qt::EditRole)
        return celula_(indice.row(), indice.column());
    if (papel == Qt::TextAlignmentRole) {
        const QVariant valor = celula_(indice.row(), indice.column());
        // Only doubles and ints count as numbers and align right; dates and texts align left.
        const bool numero = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Int;
        return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (papel != Qt::DisplayRole)
        return {};
    const QVariant valor = celula_(indice.row(), indice.column());
    switch (valor.typeId()) {
    // DisplayRole gives formatted text, while EditRole above returns the raw value, so sorting on
    // it compares numbers rather than strings.
    case QMetaType::Double: return Formatos::numero(valor.toDouble(), 2, true);
    case QMetaType::QDate: return Formatos::data(valor.toDate());
    default: return valor;
    }
}

QVariant ModeloTabelaLista::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < colunas_.size())
        return colunas_.at(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

void ModeloTabelaLista::recarregar()
{
    // The reset is empty because the callbacks already read the new data; the pair only makes
    // views drop and refetch everything.
    beginResetModel();
    endResetModel();
}

void ModeloTabelaLista::linhaAlterada(int linha)
{
    if (linha >= 0 && linha < rowCount())
        emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}
