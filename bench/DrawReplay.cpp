/*
 * Keeps a frame's draws as plain data and plays them back through SDL. Pictures, vertices, indices
 * and calls come in through AddPicture and the accessors, or from Load; Upload then makes the
 * textures and Replay issues the calls in order. A call names its picture and its run of indices
 * by number, so those arrays must not be reordered. Save reads the surfaces, which Upload frees,
 * so it has to come before Upload.
 */
#include "DrawReplay.h"

#include <cstring>
#include <fstream>
#include <type_traits>

namespace {

constexpr char kTag[8] = {'G', 'C', 'D', 'R', 'A', 'W', 'S', '1'};
// Bounds for what a file may ask for: a picture no larger than 4096 × 4096, and no more than a
// million of anything else.
constexpr std::uint32_t kMaxSide = 4096, kMaxCount = 1u << 20;

// Writes the value's bytes as they lie in memory, so a reader needs the same byte order and struct
// layout.
template <typename T>
void Put(std::ofstream& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}
template <typename T>
bool Take(std::ifstream& in, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}
template <typename T>
void PutAll(std::ofstream& out, const std::vector<T>& values) {
    Put(out, static_cast<std::uint32_t>(values.size()));
    out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(T)));
}
template <typename T>
bool TakeAll(std::ifstream& in, std::vector<T>& values) {
    std::uint32_t n = 0;
    // The count is checked before the resize, so a damaged one cannot ask for a huge allocation. A
    // count of 0 reads nothing and succeeds.
    if (!Take(in, n) || n > kMaxCount) return false;
    values.resize(n);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(n * sizeof(T))));
}

} // namespace

DrawReplay::~DrawReplay() {
    Unload();
    // Slots emptied by Upload are null, which SDL_FreeSurface accepts.
    for (SDL_Surface* s : pictures_) SDL_FreeSurface(s);
}

// Takes ownership of pixels: a surface in another format is converted and the original freed, so
// the caller must not use it afterwards.
int DrawReplay::AddPicture(SDL_Surface* pixels) {
    SDL_Surface* own = pixels->format->format == SDL_PIXELFORMAT_RGBA32
                           ? pixels
                           : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGBA32, 0);
    if (own != pixels) SDL_FreeSurface(pixels);
    pictures_.push_back(own);
    // Four bytes a pixel without row padding: a 10 × 20 picture adds 800. Upload does not lower
    // the total.
    pictureBytes_ += static_cast<std::size_t>(own->w) * static_cast<std::size_t>(own->h) * 4;
    return static_cast<int>(pictures_.size()) - 1;
}

std::size_t DrawReplay::PictureBytes() const { return pictureBytes_; }

bool DrawReplay::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(kTag, sizeof kTag);
    Put(out, background_);
    Put(out, static_cast<std::uint32_t>(pictures_.size()));
    for (const SDL_Surface* s : pictures_) {
        Put(out, static_cast<std::uint32_t>(s->w));
        Put(out, static_cast<std::uint32_t>(s->h));
        // Row by row, because the pitch may be larger than w * 4; the file holds no padding.
        for (int y = 0; y < s->h; ++y)
            out.write(static_cast<const char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, s->w * 4);
    }
    PutAll(out, vertices_);
    PutAll(out, indices_);
    PutAll(out, calls_);
    // A failed open or write leaves the stream failed, so this one result covers every step above.
    return static_cast<bool>(out.flush());
}

// Pictures are appended while the other arrays are replaced, so it expects an object without
// pictures. After a failure, what was read so far stays in the object.
bool DrawReplay::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = "cannot open " + path, false;
    char tag[sizeof kTag];
    std::uint32_t count = 0;
    if (!in.read(tag, sizeof tag) || std::memcmp(tag, kTag, sizeof tag) != 0)
        return error = path + " is not a recording of draws", false;
    if (!Take(in, background_) || !Take(in, count) || count > kMaxCount) return error = path + ": damaged header", false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t w = 0, h = 0;
        if (!Take(in, w) || !Take(in, h) || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
            return error = path + ": picture " + std::to_string(i) + " has no sane size", false;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return error = SDL_GetError(), false;
        bool read = true;
        for (int y = 0; y < s->h && read; ++y)
            read = static_cast<bool>(in.read(static_cast<char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, s->w * 4));
        // Handed over before the check below, so the destructor also frees a picture that was cut
        // short.
        AddPicture(s);
        if (!read) return error = path + ": picture " + std::to_string(i) + " is cut short", false;
    }
    if (!TakeAll(in, vertices_) || !TakeAll(in, indices_) || !TakeAll(in, calls_))
        return error = path + ": the draws are cut short or too many", false;
    for (int index : indices_)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) return error = path + ": an index past the vertices", false;
    for (const Call& c : calls_) {
        if (c.picture < -1 || c.picture >= static_cast<int>(pictures_.size())) return error = path + ": a call draws no known picture", false;
        // Subtracting avoids a 32-bit sum that could wrap: with 6 indices, firstIndex 3 and
        // indexCount 4, only 3 are left and the call is refused.
        if (c.indexCount && (c.firstIndex > indices_.size() || c.indexCount > indices_.size() - c.firstIndex))
            return error = path + ": a call past the indices", false;
        if (!c.indexCount && c.picture < 0) return error = path + ": a copy without a picture", false;
    }
    return true;
}

bool DrawReplay::Upload(SDL_Renderer* renderer) {
    if (!textures_.empty()) return true;
    for (SDL_Surface*& s : pictures_) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        if (!t) return false;
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        textures_.push_back(t);
        SDL_FreeSurface(s);
        // The slot stays, so picture numbers still match the positions in textures_.
        s = nullptr;
    }
    return true;
}

void DrawReplay::Unload() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    textures_.clear();
}

void DrawReplay::Replay(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(renderer);
    for (const Call& c : calls_) {
        SDL_Texture* texture = c.picture >= 0 ? textures_[static_cast<std::size_t>(c.picture)] : nullptr;
        if (c.indexCount) {
            // A textured shape blends by its texture's mode, an untextured one by the renderer's;
            // the colours come from the vertices.
            if (texture) SDL_SetTextureBlendMode(texture, c.blend);
            else SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
            continue;
        }
        // Set again for each copy, since a texture keeps its last settings and calls sharing a
        // picture may differ. Load refuses copies without a picture, so there is a texture here.
        SDL_SetTextureBlendMode(texture, c.blend);
        SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(texture, c.color.a);
        SDL_RenderCopyExF(renderer, texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
    }
    // SDL may hold draws back in a batch; this hands them over before returning.
    SDL_RenderFlush(renderer);
}
