#pragma once

#include "RebanhoAR.h"

#include <vector>

// The livestock of one side: always the five species, codes 1 to 5 in order;
// a new one is all zero.
class ColecaoRebanhoAR {
public:
    explicit ColecaoRebanhoAR(int lado = LadoAR::kBrasil);
    // The species as read back from a document: for each code the first
    // record with it; a missing species is all zero, other codes and repeated
    // ones are left out. Every row takes the side's `Pais`.
    ColecaoRebanhoAR(int lado, const std::vector<RebanhoAR>& lidos);

    // None outside 1..5.
    RebanhoAR* getRebanho(int codigo);
    const RebanhoAR* getRebanho(int codigo) const;
    const std::vector<RebanhoAR>& getRebanhos() const { return rebanhos_; }
    int quantidade() const { return static_cast<int>(rebanhos_.size()); }

    // The column total of the grid, and of the final stock.
    qint64 total(RebanhoAR::Quantidade q) const;
    qint64 totalEstoqueFinal() const;

    bool possuiDados() const;

private:
    std::vector<RebanhoAR> rebanhos_;
};
