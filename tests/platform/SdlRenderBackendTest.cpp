/*
 * Checks how the backend turns picture quads into SDL draws and how long it keeps the textures
 * behind them. The first test hands Classify four hand-built vertices and compares the copy it
 * fills in, so it needs no renderer. The other two draw render lists through a software renderer
 * and watch TextureCount from frame to frame, once over a run of idle frames and once across a
 * scene load.
 */
#include "TestWorld.h"

#include "platform/Engine.h"
#include "platform/Picture.h"
#include "platform/RenderList.h"
#include "platform/SdlRenderBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using Backend = gc::SdlRenderBackend;

// A quad from its top left corner and two side vectors, with texture coordinates u0..u1 × v0..v1.
struct QuadCase {
    const char* what;
    // side1 runs from the top left corner along u and side2 along v, so {0, 100} with {-50, 0} is
    // a 100 × 50 picture turned a quarter clockwise.
    SDL_FPoint topLeft, side1, side2;
    float u0, u1, v0, v1;
    Backend::QuadDraw expected;
    // From here on the fields are compared for Copy cases alone; the sheared and the empty quad
    // leave them blank.
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
};

TEST(SdlRenderBackend, QuadsThatAreRectanglesOfThePictureBecomeCopies) {
    // The picture is 100 × 50.
    const QuadCase cases[] = {
        {"upright", {10, 20}, {100, 0}, {0, 50}, 0, 1, 0, 1, Backend::QuadDraw::Copy, {0, 0, 100, 50}, {10, 20, 100, 50},
         0, SDL_FLIP_NONE},
        {"within a pixel of the picture: drawn at its size", {10, 20}, {99.4f, 0}, {0, 50.6f}, 0, 1, 0, 1,
         Backend::QuadDraw::Copy, {0, 0, 100, 50}, {10, 20, 100, 50}, 0, SDL_FLIP_NONE},
        {"half size: scaled", {0, 0}, {50, 0}, {0, 25}, 0, 1, 0, 1, Backend::QuadDraw::Copy, {0, 0, 100, 50},
         {0, 0, 50, 25}, 0, SDL_FLIP_NONE},
        {"turned a quarter", {100, 0}, {0, 100}, {-50, 0}, 0, 1, 0, 1, Backend::QuadDraw::Copy, {0, 0, 100, 50},
         {25, 25, 100, 50}, 90, SDL_FLIP_NONE},
        {"mirrored", {10, 20}, {100, 0}, {0, 50}, 1, 0, 0, 1, Backend::QuadDraw::Copy, {0, 0, 100, 50},
         {10, 20, 100, 50}, 0, SDL_FLIP_HORIZONTAL},
        {"bottom half", {0, 0}, {100, 0}, {0, 25}, 0, 1, 0.5f, 1, Backend::QuadDraw::Copy, {0, 25, 100, 25},
         {0, 0, 100, 25}, 0, SDL_FLIP_NONE},
        {"sheared", {0, 0}, {100, 0}, {30, 50}, 0, 1, 0, 1, Backend::QuadDraw::Triangles, {}, {}, 0, SDL_FLIP_NONE},
        {"no area", {0, 0}, {100, 0}, {0, 0}, 0, 1, 0, 1, Backend::QuadDraw::Nothing, {}, {}, 0, SDL_FLIP_NONE},
    };
    for (const QuadCase& c : cases) {
        // The corners go around the quad: top left, along side1, the far corner, then back to
        // side2's end. uv must follow the same order, or the picture would come out twisted.
        const SDL_FPoint p[4] = {c.topLeft,
                                 {c.topLeft.x + c.side1.x, c.topLeft.y + c.side1.y},
                                 {c.topLeft.x + c.side1.x + c.side2.x, c.topLeft.y + c.side1.y + c.side2.y},
                                 {c.topLeft.x + c.side2.x, c.topLeft.y + c.side2.y}};
        const SDL_FPoint uv[4] = {{c.u0, c.v0}, {c.u1, c.v0}, {c.u1, c.v1}, {c.u0, c.v1}};
        SDL_Vertex q[4];
        for (int i = 0; i < 4; ++i) q[i] = {p[i], {255, 255, 255, 255}, uv[i]};
        Backend::CopyCall copy{};
        // A wrong kind ends the test here, because the copy's fields say nothing useful unless the
        // quad was classified as expected.
        ASSERT_EQ(Backend::Classify(q, 100, 50, copy), c.expected) << c.what;
        if (c.expected != Backend::QuadDraw::Copy) continue;
        // src counts whole picture pixels, so it is compared exactly. For the bottom half, v runs
        // from 0.5 to 1 over 50 rows: y is 25 and h is 25.
        EXPECT_EQ(copy.src.x, c.src.x) << c.what;
        EXPECT_EQ(copy.src.y, c.src.y) << c.what;
        EXPECT_EQ(copy.src.w, c.src.w) << c.what;
        EXPECT_EQ(copy.src.h, c.src.h) << c.what;
        // dst is the rectangle before it is turned about its centre. The quarter turn has corners
        // (100, 0), (100, 100), (50, 100) and (50, 0), so its centre is (75, 50), and a 100 × 50
        // rectangle around that starts at (25, 25).
        EXPECT_NEAR(copy.dst.x, c.dst.x, 1e-3) << c.what;
        EXPECT_NEAR(copy.dst.y, c.dst.y, 1e-3) << c.what;
        EXPECT_NEAR(copy.dst.w, c.dst.w, 1e-3) << c.what;
        EXPECT_NEAR(copy.dst.h, c.dst.h, 1e-3) << c.what;
        EXPECT_NEAR(copy.angle, c.angle, 1e-3) << c.what;
        EXPECT_EQ(copy.flip, c.flip) << c.what;
    }
}

// A software renderer drawing into a small surface of its own.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 234, 32, SDL_PIXELFORMAT_ARGB8888);
    // Members are initialised in the order declared, so surface must stay above renderer.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The renderer draws into the surface, so it has to go first.
    ~SoftwareTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// Two pictures, and two frames' draws: both pictures, and only the first ("kept").
struct TwoPictures {
    gc::Picture kept{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32)};
    gc::Picture other{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32)};
    gc::RenderList both, one;
    TwoPictures() {
        const gc::Vec2 corners[4] = {{0, 0}, {80, 0}, {80, 80}, {0, 80}};
        const gc::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        both.Quad(&kept, corners, uvs, {1, 1, 1, 1});
        both.Quad(&other, corners, uvs, {1, 1, 1, 1});
        one.Quad(&kept, corners, uvs, {1, 1, 1, 1});
    }
};

// Pictures come and go (sprite copies follow the sizes drawn), so a texture not drawn for a
// while is let go, and one drawn every frame is kept.
TEST(SdlRenderBackend, TexturesOfPicturesNoLongerDrawnAreDropped) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer);
    {
        // The block ends the backend's life while the renderer still exists; SDL textures belong
        // to their renderer.
        Backend backend(target.renderer);
        TwoPictures pictures;
        const gc::RenderList &both = pictures.both, &one = pictures.one;
        backend.Draw(both, {0, 0, 0, 1});
        EXPECT_EQ(backend.TextureCount(), 2u);
        // The second picture was last drawn one frame before this loop, so after it exactly
        // kIdleFrames frames have passed without it, which is not yet enough.
        for (std::uint64_t i = 0; i < Backend::kIdleFrames; ++i) backend.Draw(one, {0, 0, 0, 1});
        EXPECT_EQ(backend.TextureCount(), 2u) << "not yet idle long enough";
        // A second run of the same length takes it past the limit. The test does not pin down the
        // exact frame at which the texture goes.
        for (std::uint64_t i = 0; i < Backend::kIdleFrames; ++i) backend.Draw(one, {0, 0, 0, 1});
        EXPECT_EQ(backend.TextureCount(), 1u);
    }
}

using SdlRenderBackendScenes = TestWorld;

// After a scene load, what its first frame does not draw goes at once: the scene left behind
// keeps no textures beside the new one's.
TEST_F(SdlRenderBackendScenes, TexturesTheFirstFrameAfterALoadDoesNotDrawGo) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer);
    {
        Backend backend(target.renderer);
        TwoPictures pictures;
        const gc::RenderList &both = pictures.both, &one = pictures.one;
        backend.Draw(both, {0, 0, 0, 1});
        backend.Draw(one, {0, 0, 0, 1});
        EXPECT_EQ(backend.TextureCount(), 2u) << "without a load a texture waits out its idle frames";
        auto& scenes = gc::Engine::Inst().Scenes();
        ASSERT_TRUE(scenes.LoadScene("Widgets"));
        scenes.ApplyPendingLoad();
        // One frame without the second picture is enough now, where the same frame before the load
        // left the count at 2.
        backend.Draw(one, {0, 0, 0, 1});
        EXPECT_EQ(backend.TextureCount(), 1u);
        backend.Draw(both, {0, 0, 0, 1});
        EXPECT_EQ(backend.TextureCount(), 2u) << "later frames keep theirs again";
    }
}

} // namespace
