#pragma once

#include <cstddef>
#include <vector>

namespace stablematch {

// Asks the system to back the whole 2 MB pages inside [data, data + bytes) with large pages
// when they are first written (Linux's transparent huge pages; nothing elsewhere, and
// nothing if the system declines). Pages already written are left as they are, so call it
// on reserved room before filling it. Random reads over a table of hundreds of megabytes
// then miss the processor's address cache far less often, and filling it takes 512 times
// fewer page faults. The memory used stays what is written, rounded up to 2 MB. Blocks under
// 64 MB are left alone.
void adviseLargePages(void* data, std::size_t bytes);

// Reserves room for count elements in an empty vector and advises large pages for it.
template <class T>
void reserveInLargePages(std::vector<T>& cells, std::size_t count)
{
    cells.reserve(count);
    adviseLargePages(cells.data(), cells.capacity() * sizeof(T));
}

} // namespace stablematch
