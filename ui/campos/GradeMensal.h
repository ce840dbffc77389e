#pragma once

#include <QString>

class QTableWidget;

// A grid of the twelve months and their total, as the monthly fichas show
// it: the months' names in the first column, money cells typed in place in
// every other column (the total row read-only and bold), rows as tall as the
// text. The frame gives the grid its columns and captions first.
class GradeMensal {
public:
    static constexpr int kLinhaTotal = 12;

    static void montar(QTableWidget& grade, const QString& rotuloTotal);
};
