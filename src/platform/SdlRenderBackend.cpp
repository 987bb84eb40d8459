#include "platform/SdlRenderBackend.h"

#include "platform/Log.h"
#include "platform/Picture.h"
#include "platform/RenderList.h"
#include "platform/View.h"

#include <SDL.h>

#include <algorithm>

namespace gc {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SdlRenderBackend::Placement SdlRenderBackend::CurrentPlacement() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Placement p;
    p.scale = std::min(static_cast<float>(w) / View::kReferenceWidth, static_cast<float>(h) / View::kReferenceHeight);
    p.offset = {(static_cast<float>(w) - View::kReferenceWidth * p.scale) / 2,
                (static_cast<float>(h) - View::kReferenceHeight * p.scale) / 2};
    return p;
}

SDL_Texture* SdlRenderBackend::TextureFor(const Picture* picture, bool silhouette) {
    const std::uint64_t key = picture->Id() * 2 + (silhouette ? 1 : 0);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Surface* source = silhouette ? picture->Silhouette() : picture->Surface();
    SDL_Texture* texture = source ? SDL_CreateTextureFromSurface(renderer_, source) : nullptr;
    if (!texture) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    } else {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    textures_.emplace(key, texture); // a failure is remembered, so it is reported once
    return texture;
}

void SdlRenderBackend::Draw(const RenderList& list, Color background) {
    const Placement place = CurrentPlacement();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect frame{static_cast<int>(place.offset.x + 0.5f), static_cast<int>(place.offset.y + 0.5f),
                   static_cast<int>(View::kReferenceWidth * place.scale + 0.5f),
                   static_cast<int>(View::kReferenceHeight * place.scale + 0.5f)};
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderFillRect(renderer_, &frame);
    SDL_RenderSetClipRect(renderer_, &frame);

    const auto& source = list.Vertices();
    scratch_.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const RenderVertex& v = source[i];
        scratch_[i].position = {v.position.x * place.scale + place.offset.x, v.position.y * place.scale + place.offset.y};
        scratch_[i].color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        scratch_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    const auto& indices = list.Indices();
    for (const DrawCommand& cmd : list.Commands()) {
        SDL_Texture* texture = cmd.picture ? TextureFor(cmd.picture, cmd.silhouette) : nullptr;
        if (cmd.picture && !texture) continue;
        const SDL_BlendMode mode = cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                           indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::Present() { SDL_RenderPresent(renderer_); }

} // namespace gc
