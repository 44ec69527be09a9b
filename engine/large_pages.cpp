#include "engine/large_pages.h"

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace stablematch {

void adviseLargePages(void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    // Only blocks that glibc always maps on their own (its mmap threshold rises to 32 MB at
    // most): the advice must not mark part of the heap, where it would outlive the block.
    constexpr std::size_t smallest = std::size_t{64} << 20;
    if (data == nullptr || bytes < smallest)
        return;
    constexpr std::size_t huge = std::size_t{1} << 21;
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const std::size_t skip = (huge - address % huge) % huge; // up to the first whole page
    if (bytes <= skip)
        return;
    const std::size_t length = (bytes - skip) / huge * huge;
    if (length > 0)
        static_cast<void>(madvise(static_cast<char*>(data) + skip, length, MADV_HUGEPAGE));
#else
    static_cast<void>(data);
    static_cast<void>(bytes);
#endif
}

} // namespace stablematch
