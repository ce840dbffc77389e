#pragma once


// The base of every item of the foreign-currency demonstrative: the item
// number given by the foreign-currency program. The kind codes name the four
// lists of the demonstrative.
class VariacaoCambial {
public:
    virtual ~VariacaoCambial() = default;

    static constexpr int kReais = 0;
    static constexpr int kMEstrangeira = 1;
    static constexpr int kMista = 2;
    static constexpr int kEspecie = 3;

    int getNumeroItem() const { return numeroItem_; }
    void setNumeroItem(int valor) { numeroItem_ = valor; }

private:
    int numeroItem_ = 0;
};
