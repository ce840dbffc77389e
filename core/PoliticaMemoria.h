#pragma once

#include <QByteArray>

// How the process keeps the memory it lets go. Saving a large declaration
// builds and drops buffers of tens of megabytes; by default the C library
// hands such memory back to the system at once and takes it again, page by
// page, on the next save, which made a save of ten thousand items up to
// twice as slow and its time vary from one save to the next.
class PoliticaMemoria {
public:
    // Called once by the program's main, before any work.
    static void aplicar();

    // A buffer of the given size, its bytes not yet set, for a whole file
    // about to be read into it. A document of several megabytes gets a block
    // mapped apart from the heap, backed by huge pages: it goes back to the
    // system when let go, so a declaration opened again does not peak higher
    // by its size, and filling it takes a fault per two megabytes rather than
    // per four kilobytes, which was half the time of opening a declaration of
    // ten thousand items.
    static QByteArray bufferLeitura(qint64 tamanho);
};
