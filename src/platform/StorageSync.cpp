#include "platform/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace gc {

#ifdef __EMSCRIPTEN__
// The page's script (web/pre.js) runs the copy, one at a time: a flush asked for while one runs
// follows it.
void StorageSync::Flush() {
    EM_ASM({ if (Module.gearcarSyncStorage) Module.gearcarSyncStorage(); });
}
#else
void StorageSync::Flush() {}
#endif

} // namespace gc
