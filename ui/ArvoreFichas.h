#pragma once

#include <QList>
#include <QString>

// The tree of fichas of each model, as data: the main window builds its tree
// from it every time a declaration is opened. A leaf (and the two nodes that
// are fichas themselves, "Renda Variável" and the simplified summary) names
// the frame class that shows it and the ficha's title, the name the pending
// items use; groups name none. Nodes of the same class share one frame (the
// rural fichas abroad use those of Brazil, except income and expenses).
struct NoFicha {
    QString texto;
    QString classe;
    QString titulo;
    QList<NoFicha> filhos;
    bool expandido = false;

    bool temFrame() const { return !classe.isEmpty(); }
};

class ArvoreFichas {
public:
    // The roots in order: the model's group, then rural activity, capital
    // gains, foreign currency, variable income and the summary.
    static QList<NoFicha> raizes(bool completa);
};
