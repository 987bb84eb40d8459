#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gc {

void FreedMemory::Return() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace gc
