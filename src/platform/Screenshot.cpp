/*
 * Passes each save to the installed painter, and fails with a message when there is none.
 */
#include "platform/Screenshot.h"

namespace gc {

bool Screenshot::Save(const std::string& path, std::string* error) {
    if (painter_) return painter_(path, error);
    if (error) *error = "no renderer is installed to draw " + path;
    return false;
}

} // namespace gc
