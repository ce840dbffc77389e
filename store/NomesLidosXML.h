#pragma once

#include <QList>
#include <QString>

// The names met so far in a reading, handed out again instead of a new copy:
// ten thousand items share the few names of their elements and attributes.
// The items of a list repeat their names in the same order, so the name
// seen after the last one handed out is tried first.
class NomesLidosXML {
public:
    // nome: a QStringView or a QLatin1StringView.
    template <typename Nome>
    QString de(Nome nome)
    {
        if (proximo_ < vistos_.size() && vistos_.at(proximo_) == nome)
            return vistos_.at(proximo_++);
        for (qsizetype i = 0; i < vistos_.size(); ++i) {
            if (vistos_.at(i) == nome) {
                proximo_ = i + 1;
                return vistos_.at(i);
            }
        }
        vistos_.append(nome.toString());
        proximo_ = vistos_.size();
        return vistos_.last();
    }

private:
    QList<QString> vistos_;
    qsizetype proximo_ = 0;
};
