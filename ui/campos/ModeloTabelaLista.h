#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

// The rows of a list ficha as its table shows them: one row per item in the
// order of the ficha's view, the columns the ficha names. The ficha hands out
// each cell as a value (a number, a date or a text); the model shows money
// with the thousands point and two decimals and dates as dd/mm/yyyy, and
// sorts by the value itself (Qt::EditRole), so amounts sort as numbers.
class ModeloTabelaLista : public QAbstractTableModel {
    Q_OBJECT

public:
    using Linhas = std::function<int()>;
    using Celula = std::function<QVariant(int linha, int coluna)>;

    ModeloTabelaLista(QStringList colunas, Linhas linhas, Celula celula, QObject* pai = nullptr);

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    // After items were added, removed or reordered.
    void recarregar();
    // After one item changed.
    void linhaAlterada(int linha);

private:
    QStringList colunas_;
    Linhas linhas_;
    Celula celula_;
};
