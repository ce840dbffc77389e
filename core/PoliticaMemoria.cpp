#include "PoliticaMemoria.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdint>

namespace {

// The largest block the C library takes from the heap; above it, a block
// is mapped apart.
constexpr std::size_t kMaiorBlocoDoHeap = 32 * 1024 * 1024;

// From this size on a file read whole gets a block of its own.
constexpr qint64 kDocumentoGrande = 4 * 1024 * 1024;

// Asks the system to back a block mapped apart from the heap with huge
// pages: a block of new memory otherwise takes a fault every four kilobytes
// as it is filled, which cost as much as reading a large file into it.
// Advice inside the heap would split its mapping, so only such blocks get
// it. Only whole huge pages inside the block; the advice is a hint, and a
// system that refuses it leaves the block as it was.
void paginasGrandes(void* inicio, std::size_t tamanho)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kPaginaGrande = 2 * 1024 * 1024;
    const auto comeco = reinterpret_cast<std::uintptr_t>(inicio);
    const std::uintptr_t alinhado = (comeco + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    const std::uintptr_t fim = (comeco + tamanho) & ~(kPaginaGrande - 1);
    if (fim > alinhado)
        madvise(reinterpret_cast<void*>(alinhado), fim - alinhado, MADV_HUGEPAGE);
#else
    (void)inicio;
    (void)tamanho;
#endif
}

} // namespace

void PoliticaMemoria::aplicar()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MiB (the most the library takes here) come from the
    // heap and are used again, and up to 128 MiB free at the heap's top stay
    // with the process rather than going back to the system.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMaiorBlocoDoHeap));
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

QByteArray PoliticaMemoria::bufferLeitura(qint64 tamanho)
{
    QByteArray bytes;
    if (tamanho >= kDocumentoGrande) {
        // Room above the heap's largest block is mapped apart; the pages
        // past the file's size are never touched and never take memory.
        bytes.reserve(std::max<qint64>(tamanho, static_cast<qint64>(kMaiorBlocoDoHeap) + 1));
        paginasGrandes(bytes.data(), static_cast<std::size_t>(bytes.capacity()));
    }
    bytes.resize(tamanho);
    return bytes;
}
