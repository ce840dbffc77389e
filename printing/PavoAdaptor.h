#pragma once

#include <QString>
#include <array>

class IFachadaVAXO;
class IdDeclaracao;

// The 17 texts of a slip with bar code, in the order the slip library of
// the older programs took them; our own drawing (DesenhoPavo) reads the same
// texts, so anything that fills them serves either.
class PavoAdaptor {
public:
    static constexpr int kQuantidadeTextos = 17;

    enum Texto {
        kNome,           // 1 taxpayer's name, whole
        kTelefone,       // 2 area code, two blanks, number
        kPeriodo,        // 3 "31/12/2002"
        kCPF,            // 4 CPF formatted
        kCodigoReceita,  // 5 "0211"
        kReferencia,     // 6 empty
        kVencimento,     // 7 due date of quota 1
        kPrincipal,      // 8 the quota value formatted
        kMulta,          // 9 "0,00"
        kJuros,          // 10 "0,00"
        kTotal,          // 11 the quota value formatted
        kPrograma,       // 12 "VAXO2003"
        kQuota,          // 13 "Quota 1"
        kVencimento2,    // 14 due date of quota 1, again
        kLivre1,         // 15 " "
        kLivre2,         // 16 " "
        kVias,           // 17 "1"
    };

    const QString& texto(Texto t) const { return textos_[t]; }
    void setTexto(Texto t, const QString& valor) { textos_[t] = valor; }
    const std::array<QString, kQuantidadeTextos>& textos() const { return textos_; }

    // The texts for the declaration of that identity, through the facade:
    // always the first or single quota.
    static PavoAdaptor preencher(IFachadaVAXO& fachada, const IdDeclaracao& id);

private:
    std::array<QString, kQuantidadeTextos> textos_;
};
