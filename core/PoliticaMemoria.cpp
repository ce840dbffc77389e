#include "PoliticaMemoria.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void PoliticaMemoria::aplicar()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MiB (the most the library takes here) come from the
    // heap and are used again, and up to 128 MiB free at the heap's top stay
    // with the process rather than going back to the system.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}
