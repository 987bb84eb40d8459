/*
 * Draws a render list through SDL, scaled and centred on the output. Draw maps all vertices into a
 * scratch buffer, then runs the commands in order, fetching a cached texture for each one with a
 * picture. Quads of textured commands are offered to CopyQuad, which asks Classify whether one SDL
 * copy can draw them, and the rest go out as triangles. The frame counter stamps each texture as
 * it is used, and those stamps decide which textures are dropped, so the drop after a scene load
 * has to follow the drawing.
 */
#include "platform/SdlRenderBackend.h"

#include "platform/Engine.h"
#include "platform/FreedMemory.h"
#include "platform/Log.h"
#include "platform/Picture.h"
#include "platform/RenderList.h"
#include "platform/Screen.h"
#include "platform/View.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gc {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

// Fills copy only when it returns Copy. The tests run on output positions, after scaling, so the
// tolerances for lengths and corners are in output pixels.
SdlRenderBackend::QuadDraw SdlRenderBackend::Classify(const SDL_Vertex* q, int pictureWidth, int pictureHeight,
                                                     CopyCall& copy) {
    // q: top left, top right, bottom right, bottom left
    const float e1x = q[1].position.x - q[0].position.x, e1y = q[1].position.y - q[0].position.y;
    const float e2x = q[3].position.x - q[0].position.x, e2y = q[3].position.y - q[0].position.y;
    const float w = std::sqrt(e1x * e1x + e1y * e1y), h = std::sqrt(e2x * e2x + e2y * e2y);
    // This also keeps the later tests from working with sides of no length.
    if (w < 0.01f || h < 0.01f) return QuadDraw::Nothing;
    // A rectangle: perpendicular sides, and the fourth corner where they meet.
    if (std::fabs(e1x * e2x + e1y * e2y) > 0.01f * w * h) return QuadDraw::Triangles;
    if (std::fabs(q[0].position.x + e1x + e2x - q[2].position.x) > 0.5f ||
        std::fabs(q[0].position.y + e1y + e2y - q[2].position.y) > 0.5f)
        return QuadDraw::Triangles;
    const SDL_FPoint t0 = q[0].tex_coord, t2 = q[2].tex_coord;
    // The coordinates are compared exactly: a copy can take only an upright rectangle of the
    // picture, so turned or skewed coordinates need triangles.
    if (q[1].tex_coord.y != t0.y || q[1].tex_coord.x != t2.x || q[3].tex_coord.x != t0.x || q[3].tex_coord.y != t2.y)
        return QuadDraw::Triangles;
    const float pw = static_cast<float>(pictureWidth), ph = static_cast<float>(pictureHeight);
    // SDL copies whole source pixels, so the edges are rounded: on a picture 200 wide, coordinates
    // 0.25 to 0.5 become pixels 50 to 100.
    const int x0 = static_cast<int>(std::lround(std::min(t0.x, t2.x) * pw));
    const int x1 = static_cast<int>(std::lround(std::max(t0.x, t2.x) * pw));
    const int y0 = static_cast<int>(std::lround(std::min(t0.y, t2.y) * ph));
    const int y1 = static_cast<int>(std::lround(std::max(t0.y, t2.y) * ph));
    // A source that rounds to no pixels is skipped, not sent on as triangles.
    if (x1 <= x0 || y1 <= y0) return QuadDraw::Nothing;
    copy.src = {x0, y0, x1 - x0, y1 - y0};
    int flip = SDL_FLIP_NONE;
    if (t2.x < t0.x) flip |= SDL_FLIP_HORIZONTAL;
    if (t2.y < t0.y) flip ^= SDL_FLIP_VERTICAL;
    // The second side turns clockwise from the first on screen unless the quad is mirrored.
    if (e1x * e2y - e1y * e2x < 0) flip ^= SDL_FLIP_VERTICAL;
    // A mirrored quad is expressed as a rotation plus a vertical flip. With its top left at (100,
    // 0), top right at (0, 0) and bottom left at (100, 50), the sides are (-100, 0) and (0, 50).
    // Their cross product is -5000, so the vertical flip is toggled, and the angle below comes out
    // as 180 degrees; together they mirror left and right.
    copy.flip = static_cast<SDL_RendererFlip>(flip);
    // SDL turns a copy about the centre of its target, so the unturned rectangle is placed around
    // the quad's centre.
    const float cx = (q[0].position.x + q[2].position.x) / 2, cy = (q[0].position.y + q[2].position.y) / 2;
    copy.dst = {cx - w / 2, cy - h / 2, w, h};
    // Within a pixel of the source, the target takes the source's size at the same corner.
    if (std::fabs(w - static_cast<float>(copy.src.w)) < 1) copy.dst.w = static_cast<float>(copy.src.w);
    if (std::fabs(h - static_cast<float>(copy.src.h)) < 1) copy.dst.h = static_cast<float>(copy.src.h);
    copy.angle = std::atan2(e1y, e1x) * 180.0 / 3.14159265358979;
    // Tiny differences between the corners would otherwise make an upright quad a rotated copy.
    if (std::fabs(copy.angle) < 0.01) copy.angle = 0;
    return QuadDraw::Copy;
}

// True means the quad needs no more work, which includes one with nothing to draw; only false
// sends the caller on to triangles.
bool SdlRenderBackend::CopyQuad(SDL_Texture* texture, const Picture& picture, int v) {
    const SDL_Vertex* q = &scratch_[static_cast<std::size_t>(v)];
    CopyCall copy{};
    const QuadDraw how = Classify(q, picture.Width(), picture.Height(), copy);
    if (how != QuadDraw::Copy) return how == QuadDraw::Nothing;
    // A copy has a single tint, taken here from the top left vertex. It stays on the texture
    // afterwards, and Draw resets it.
    SDL_SetTextureColorMod(texture, q[0].color.r, q[0].color.g, q[0].color.b);
    SDL_SetTextureAlphaMod(texture, q[0].color.a);
    SDL_RenderCopyExF(renderer_, texture, &copy.src, &copy.dst, copy.angle, nullptr, copy.flip);
    return true;
}

// The renderer is not owned here. It must outlive this object, because destroying an SDL renderer
// also frees its textures.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// Fits the whole screen into the output and centres it. A 1080 × 2340 screen on a 1080 × 1170
// output gets scale min(1, 0.5) = 0.5 and offset ((1080 - 540) / 2, 0) = (270, 0).
SdlRenderBackend::Placement SdlRenderBackend::CurrentPlacement() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Placement p;
    const Vec2 screen = Screen::Size();
    p.scale = std::min(static_cast<float>(w) / screen.x, static_cast<float>(h) / screen.y);
    p.offset = {(static_cast<float>(w) - screen.x * p.scale) / 2, (static_cast<float>(h) - screen.y * p.scale) / 2};
    return p;
}

SDL_Texture* SdlRenderBackend::TextureFor(const Picture* picture, bool silhouette, bool grey) {
    // Each picture has three keys, one per look: id 5 uses 15 for plain, 16 for silhouette and 17
    // for grey. Silhouette wins when both flags are set.
    const std::uint64_t key = picture->Id() * 3 + (silhouette ? 1 : grey ? 2 : 0);
    if (auto it = textures_.find(key); it != textures_.end()) {
        // The stamp is what keeps a texture from being dropped. A remembered failure is stamped
        // too and returns null.
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    SDL_Surface* source = silhouette ? picture->Silhouette() : grey ? picture->Grey() : picture->Surface();
    SDL_Texture* texture = source ? SDL_CreateTextureFromSurface(renderer_, source) : nullptr;
    if (!texture) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    } else {
        // Smooth scaling costs the software renderer several times the frame; it samples nearest.
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        SDL_SetTextureScaleMode(texture, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // The texture holds the pixels now; the picture makes them again if another texture needs them.
        picture->Release();
    }
    textures_.emplace(key, Texture{texture, frame_}); // a failure is remembered, so it is reported once
    return texture;
}

void SdlRenderBackend::DropIdleTextures(std::uint64_t idleFrames) {
    // Adding to the stamp avoids an unsigned subtraction. At frame 240 with idleFrames 120, a
    // texture last drawn in frame 119 goes and one from frame 120 stays. With 0, only textures
    // stamped in the current frame stay.
    const std::size_t dropped = std::erase_if(textures_, [&](const auto& entry) {
        if (entry.second.lastFrame + idleFrames >= frame_) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    if (dropped) FreedMemory::Return();
}

void SdlRenderBackend::Draw(const RenderList& list, Color background) {
    // The counter moves before anything is drawn, so every stamp made below carries this frame's
    // number. The sweep runs only on every 120th frame, so an unused texture can stay for up to
    // 240 frames.
    if (++frame_ % kIdleFrames == 0) DropIdleTextures(kIdleFrames);
    const Placement place = CurrentPlacement();
    SDL_Rect frame{static_cast<int>(place.offset.x + 0.5f), static_cast<int>(place.offset.y + 0.5f),
                   static_cast<int>(Screen::Size().x * place.scale + 0.5f),
                   static_cast<int>(Screen::Size().y * place.scale + 0.5f)};
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const bool bars = frame.x > 0 || frame.y > 0 || frame.w < outW || frame.h < outH;
    // Without bars one clear paints the background (a second pass over every pixel costs the
    // software renderer a tenth of a frame).
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    if (bars) {
        SDL_RenderFillRect(renderer_, &frame);
        // Clipping keeps shapes that reach past the screen's edge off the bars.
        SDL_RenderSetClipRect(renderer_, &frame);
    } else {
        SDL_RenderClear(renderer_);
    }

    const auto& source = list.Vertices();
    // The buffer is a member so that its memory is reused from frame to frame. Vertex numbers stay
    // the same, so the list's indices work on it unchanged.
    scratch_.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const RenderVertex& v = source[i];
        scratch_[i].position = {v.position.x * place.scale + place.offset.x, v.position.y * place.scale + place.offset.y};
        scratch_[i].color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        scratch_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    const auto& indices = list.Indices();
    for (const DrawCommand& cmd : list.Commands()) {
        SDL_Texture* texture = cmd.picture ? TextureFor(cmd.picture, cmd.silhouette, cmd.grey) : nullptr;
        // Without this, a picture whose texture failed would be drawn as a plain coloured shape.
        if (cmd.picture && !texture) continue;
        const SDL_BlendMode mode = cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture) {
            // SDL takes the blend mode from the texture when there is one, and from the renderer
            // otherwise.
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        if (!texture || !cmd.quads) {
            SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                               indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
            continue;
        }
        bool modulated = false;
        // A quad is six indices, two triangles. The first must name its top left vertex, with the
        // other three corners following it in the buffer, since CopyQuad reads four vertices in a
        // row from there.
        for (std::uint32_t i = 0; i < cmd.indexCount; i += 6) {
            const int v = indices[cmd.firstIndex + i];
            if (CopyQuad(texture, *cmd.picture, v)) {
                modulated = true;
            } else {
                // An earlier copy in this command may have left its tint on the texture, while
                // triangles carry their colours in the vertices.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
                SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                                   indices.data() + cmd.firstIndex + i, 6);
            }
        }
        // The texture is cached and may serve a later command, which must not inherit the last
        // quad's tint.
        if (modulated) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
    }
    if (bars) SDL_RenderSetClipRect(renderer_, nullptr);
    // By now every texture this frame needs has its stamp, so dropping with 0 removes just the
    // others. Done before the drawing, it would drop them all.
    if (const std::uint64_t loads = Engine::Inst().Scenes().Loads(); loads != loadsSeen_) {
        loadsSeen_ = loads;
        DropIdleTextures(0);
    }
}

void SdlRenderBackend::Present() { SDL_RenderPresent(renderer_); }

} // namespace gc
