#pragma once
// Draws render lists on an SDL renderer (a window's, or a software renderer on a picture).
// Quads that are rectangles with axis-aligned texture coordinates (sprites and glyphs, rotated
// or not) go through SDL's copy calls, which the software renderer draws several times faster
// than triangles; everything else (tilted views, fills, fans) through SDL's geometry call.
// Keeps one texture per picture while it is drawn: a texture not drawn for kIdleFrames frames
// is dropped (its picture may be gone, as sprite rasters follow the sizes drawn), and so is one
// not drawn in the first frame after a scene load (the scene left behind would otherwise keep
// its textures beside the new scene's for two seconds).
#include "platform/RenderBackend.h"

#include <SDL.h> // SDL_Vertex is held by value in the scratch buffer

#include <cstdint>
#include <unordered_map>
#include <vector>


namespace gc {

class Picture;

class SdlRenderBackend final : public RenderBackend {
public:
    static constexpr std::uint64_t kIdleFrames = 120;

    explicit SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const RenderList& list, Color background) override;
    void Present() override;
    float PixelScale() const override { return CurrentPlacement().scale; }

    // Where the reference frame lies on the output: output = reference × scale + offset.
    struct Placement {
        float scale = 1;
        Vec2 offset;
    };
    Placement CurrentPlacement() const;
    std::size_t TextureCount() const { return textures_.size(); }

    // How a quad on the output (four vertices in RenderList::Quad's order) of a picture of
    // pictureWidth × pictureHeight pixels is drawn: not at all (no area), as one copy of a
    // rectangle of the picture (then copy says which, where, turned by how much and flipped
    // how), or as triangles. A copy within a pixel of its source size is drawn at that size from
    // the same top left corner, so the renderer copies the pixels without scaling them.
    enum class QuadDraw { Nothing, Copy, Triangles };
    struct CopyCall {
        SDL_Rect src;
        SDL_FRect dst;
        double angle; // degrees, clockwise on the screen
        SDL_RendererFlip flip;
    };
    static QuadDraw Classify(const SDL_Vertex* quad, int pictureWidth, int pictureHeight, CopyCall& copy);

private:
    SDL_Texture* TextureFor(const Picture* picture, bool silhouette, bool grey);
    // Draws the quad starting at vertex v as a copy when it is a rectangle; false otherwise.
    bool CopyQuad(SDL_Texture* texture, const Picture& picture, int v);

    // Drops the textures not drawn in the last idleFrames frames (0: this one).
    void DropIdleTextures(std::uint64_t idleFrames);

    struct Texture {
        SDL_Texture* texture;
        std::uint64_t lastFrame;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Texture> textures_;
    std::uint64_t frame_ = 0;
    std::uint64_t loadsSeen_ = 0; // scene loads as of the last frame drawn
    std::vector<SDL_Vertex> scratch_;
};

} // namespace gc
