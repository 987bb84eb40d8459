#include "platform/Screenshot.h"

#include "platform/View.h"

#include <SDL.h>
#include <SDL_image.h>

namespace gc {

bool Screenshot::Save(const std::string& path, std::string* error) {
    if (painter_) return painter_(path, error);
    // No renderer is installed: the frame is the empty background.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(View::kReferenceWidth),
                                                    static_cast<int>(View::kReferenceHeight), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0x1f, 0x26, 0x30, 0xff));
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

} // namespace gc
