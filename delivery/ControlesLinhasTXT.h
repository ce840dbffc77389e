#pragma once

#include "DocumentoTXT.h"

#include <cstdint>
#include <vector>

// The controls of a declaration file's lines, from the bytes read: whether
// each line's last ten digits are the control of the normalised characters
// before them (the first 1,024 at most), and the running CRC of the whole
// normalised lines after the header, of which the file's hash takes the lines
// up to the trailer. One pass over the lines gives both.
class ControlesLinhasTXT {
public:
    // The document's lines as read (temBytes()).
    explicit ControlesLinhasTXT(const DocumentoTXT& documento);

    bool confere(qsizetype linha) const { return confere_.at(static_cast<std::size_t>(linha)); }
    // The first line after the header whose control does not match, or -1.
    qsizetype primeiraInvalida() const;
    // The running CRC of lines 1 to ultima, as each line continues it.
    std::uint32_t encadear(qsizetype ultima) const;

private:
    // After each line, the running CRC of the lines from the first after the
    // header up to it.
    std::vector<std::uint32_t> cadeia_;
    std::vector<bool> confere_;
};
