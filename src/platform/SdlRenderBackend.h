#pragma once
// Draws render lists on an SDL renderer (a window's, or a software renderer on a picture).
// Quads that are rectangles with axis-aligned texture coordinates (sprites and glyphs, rotated
// or not) go through SDL's copy calls, which the software renderer draws several times faster
// than triangles; everything else (tilted views, fills, fans) through SDL's geometry call.
// Keeps one texture per picture for as long as the backend lives.
#include "platform/RenderBackend.h"

#include <SDL.h> // SDL_Vertex is held by value in the scratch buffer

#include <cstdint>
#include <unordered_map>
#include <vector>


namespace gc {

class Picture;

class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const RenderList& list, Color background) override;
    void Present() override;

    // Where the reference frame lies on the output: output = reference × scale + offset.
    struct Placement {
        float scale = 1;
        Vec2 offset;
    };
    Placement CurrentPlacement() const;
    std::size_t TextureCount() const { return textures_.size(); }

private:
    SDL_Texture* TextureFor(const Picture* picture, bool silhouette, bool grey);
    // Draws the quad starting at vertex v as a copy when it is a rectangle; false otherwise.
    bool CopyQuad(SDL_Texture* texture, const Picture& picture, int v);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, SDL_Texture*> textures_;
    std::vector<SDL_Vertex> scratch_;
};

} // namespace gc
