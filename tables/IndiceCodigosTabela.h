#pragma once

#include "IIteratorTabela.h"

#include <QHash>
#include <QString>

#include <memory>

// Where each code first appears in a table, so that checking the code of
// every item of a list against a table does not walk the table once per
// item. Made from the list as it is; a table's rows never change once it is
// read.
class IndiceCodigosTabela {
public:
    explicit IndiceCodigosTabela(const std::shared_ptr<const ListaElementosTabela>& lista);

    // The index was made from this list, which is still alive.
    bool de(const std::shared_ptr<const ListaElementosTabela>& lista) const;
    // The position of the first row with exactly that code; -1 when none has it.
    int primeira(const QString& codigo) const;

private:
    std::weak_ptr<const ListaElementosTabela> lista_;
    QHash<QString, int> primeiras_;
};
