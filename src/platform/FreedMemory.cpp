#include "platform/FreedMemory.h"

#include <cstdlib> // defines __GLIBC__ with the C library's version
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gc {

void FreedMemory::KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void FreedMemory::Return() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace gc
