#include "platform/Sprite.h"

#include "platform/Log.h"

#include <SDL_image.h>

namespace gc {

const Picture* Sprite::Pic() const {
    if (tried_) return picture_.get();
    tried_ = true;
    SDL_Surface* s = IMG_Load(file_.c_str());
    if (!s) {
        Log::Error("sprite \"" + path_ + "\" cannot be read from " + file_ + ": " + IMG_GetError());
        return nullptr;
    }
    const std::string file = file_;
    picture_ = std::make_unique<Picture>(s, [file] { return IMG_Load(file.c_str()); });
    return picture_.get();
}

const Picture* Sprite::PicFor(Vec2 pixels) const {
    const Picture* authored = Pic();
    return authored ? copies_.For(*authored, pixels, path_) : nullptr;
}

Vec2 Sprite::PixelSize() const {
    const Picture* p = Pic();
    return p ? Vec2{static_cast<float>(p->Width()), static_cast<float>(p->Height())} : Vec2{};
}

} // namespace gc
