#pragma once

#include <QStringView>

#include <cstddef>

// The hash of the short texts the program keeps its own indexes by (table
// codes, record types): FNV-1a over the UTF-16 units. Qt's seeded hash of a
// text costs some hundreds of nanoseconds here, more than the search an
// index spares; this costs a few.
class HashTexto {
public:
    std::size_t operator()(QStringView texto) const noexcept
    {
        std::size_t hash = 14695981039346656037ULL;
        for (const QChar c : texto) {
            hash ^= c.unicode();
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};
