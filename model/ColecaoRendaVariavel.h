#pragma once

#include "RendaVariavel.h"

#include <vector>

// The twelve months of a declaration's variable-income demonstrative, in
// month order. It always holds months 1 to 12: a new one is all zero.
class ColecaoRendaVariavel {
public:
    static constexpr int kMeses = 12;

    ColecaoRendaVariavel();
    // The months as read back from a document: for each month the first
    // record with its number; a month without a record is all zero, and
    // records of other numbers or repeated ones are left out.
    explicit ColecaoRendaVariavel(const std::vector<RendaVariavel>& lidos);

    // None outside 1..12.
    RendaVariavel* getMes(int mes);
    const RendaVariavel* getMes(int mes) const;
    const std::vector<RendaVariavel>& getMeses() const { return meses_; }
    int quantidade() const { return static_cast<int>(meses_.size()); }

    // Some month has data: the demonstrative is printed and delivered.
    bool possuiDados() const;

private:
    std::vector<RendaVariavel> meses_;
};
