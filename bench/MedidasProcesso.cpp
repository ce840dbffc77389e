/*
 * Reads the process's lifetime peak resident memory from the operating system.
 */
#include "MedidasProcesso.h"

#include <sys/resource.h>

std::int64_t MedidasProcesso::picoResidente()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives kibibytes.
    return static_cast<std::int64_t>(uso.ru_maxrss) * 1024;
}
