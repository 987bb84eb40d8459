#include "platform/Sprite.h"

#include "platform/Log.h"
#include "platform/SvgSize.h"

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
    if (size_) return *size_;
    // A layout asks for the size of pictures a headless run never draws: an SVG's declared size
    // spares rasterising it. Other files, and SVGs whose size only the rasteriser can tell, are loaded.
    if (!picture_) size_ = SvgSize::OfFile(file_);
    if (!size_) {
        const Picture* p = Pic();
        size_ = p ? Vec2{static_cast<float>(p->Width()), static_cast<float>(p->Height())} : Vec2{};
    }
    return *size_;
}

} // namespace gc
