#pragma once

#include <cstdint>

// What the operating system says of this process.
class MedidasProcesso {
public:
    // The peak resident memory of the process's whole life so far, in bytes
    // (getrusage's ru_maxrss).
    static std::int64_t picoResidente();
};
