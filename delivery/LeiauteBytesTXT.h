#pragma once

#include "TRegistroTXT.h"

#include <QByteArrayView>

#include <cstdint>
#include <vector>

// A record type's fields as columns of bytes, to clear a line of a file read
// from disk without reading it into a record. A line is cleared when it is
// exactly what its record would write back after reading it: every field
// reads without error, and the record's control covers the line as it
// stands. Anything else is left to the record, which gives the message.
class LeiauteBytesTXT {
public:
    explicit LeiauteBytesTXT(const TRegistroTXT& registro);

    bool liberaLinha(QByteArrayView linha) const;

private:
    struct Coluna {
        int inicio;
        int tamanho;
    };

    int tamanho_ = 0;
    // 0xFF at each column of a number field.
    std::vector<std::uint8_t> digito_;
    std::vector<Coluna> textos_;
    std::vector<Coluna> indicadores_;
    // A layout whose lines always go to the record: a number too long to
    // take as its digits, or a field outside the line.
    bool semAtalho_ = false;
    // False when the control field is not the line's last ten columns: the
    // line's own control would then not be the record's.
    bool controleNoFim_ = false;
};
