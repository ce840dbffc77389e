#pragma once

// How the process keeps the memory it lets go. Saving a large declaration
// builds and drops buffers of tens of megabytes; by default the C library
// hands such memory back to the system at once and takes it again, page by
// page, on the next save, which made a save of ten thousand items up to
// twice as slow and its time vary from one save to the next.
#include <cstddef>

class PoliticaMemoria {
public:
    // Called once by the program's main, before any work.
    static void aplicar();

    // Asks the system to back a large buffer about to be filled with huge
    // pages: reading a delivery file of tens of megabytes into new memory
    // otherwise takes a page fault every four kilobytes, which cost as much
    // as the read itself. Nothing for a small buffer, or where the system
    // has no such pages.
    static void paginasGrandes(void* inicio, std::size_t tamanho);
};
