#pragma once

// How the process keeps the memory it lets go. Saving a large declaration
// builds and drops buffers of tens of megabytes; by default the C library
// hands such memory back to the system at once and takes it again, page by
// page, on the next save, which made a save of ten thousand items up to
// twice as slow and its time vary from one save to the next.
class PoliticaMemoria {
public:
    // Called once by the program's main, before any work.
    static void aplicar();
};
