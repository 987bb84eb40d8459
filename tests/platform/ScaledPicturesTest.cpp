#include "platform/Picture.h"
#include "platform/ScaledPictures.h"

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using gc::ScaledPictures;

// A 100 × 60 picture of one-pixel stripes and a gradient, where a sampling that is off shows.
std::unique_ptr<gc::Picture> Stripes() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 60, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + 4 * x;
            p[0] = static_cast<Uint8>(x % 2 ? 255 : 0);
            p[1] = static_cast<Uint8>(y * 4);
            p[2] = static_cast<Uint8>(x * 2);
            p[3] = 255;
        }
    }
    return std::make_unique<gc::Picture>(s);
}

std::size_t BytesOf(const gc::Picture* p) { return static_cast<std::size_t>(p->Width()) * p->Height() * 4; }

TEST(ScaledPictures, SizesThatHoldGetCopiesAndTheCopiesStayBounded) {
    const auto source = Stripes();
    const std::size_t before = ScaledPictures::Bytes();
    {
        ScaledPictures copies;
        auto frame = [&](gc::Vec2 pixels, bool oneOff = false) {
            ScaledPictures::BeginFrame(oneOff);
            return copies.For(*source, pixels, "stripes");
        };
        const gc::Picture* half = frame({50.6f, 30.4f}); // the first size: its copy at once
        ASSERT_NE(half, source.get());
        EXPECT_EQ(half->Width(), 50);
        EXPECT_EQ(half->Height(), 30);
        EXPECT_EQ(frame({50, 30}), half) << "the copy is kept (the same whole pixels)";
        EXPECT_EQ(ScaledPictures::Bytes() - before, BytesOf(half));
        EXPECT_EQ(frame({90, 54}), source.get()) << "a further size waits for a second frame";
        const gc::Picture* large = frame({90, 54});
        ASSERT_EQ(large->Width(), 90);
        EXPECT_EQ(ScaledPictures::Bytes() - before, BytesOf(half) + BytesOf(large));
        ScaledPictures::BeginFrame(false);
        ScaledPictures::BeginFrame(false);
        EXPECT_EQ(copies.DropIdle(), BytesOf(half) + BytesOf(large));
        half = frame({50, 30});
        frame({50, 30});

        // A size that changes every frame (a tween) draws the closest picture and makes nothing.
        for (float w : {60.f, 64.f, 68.f, 72.f}) EXPECT_EQ(frame({w, 36}), half) << w;
        for (float w : {92.f, 96.f}) EXPECT_EQ(frame({w, 58}), source.get()) << w;
        EXPECT_EQ(ScaledPictures::Bytes() - before, BytesOf(half));

        // Sizes that are no size draw the picture itself.
        for (gc::Vec2 odd : {gc::Vec2{NAN, 30}, gc::Vec2{0.8f, 30}, gc::Vec2{5000, 30}, gc::Vec2{3000, 3000}})
            EXPECT_EQ(frame(odd, true), source.get()) << odd.x << " × " << odd.y;

        // One-off frames make their copies at once; past the limit the copy drawn longest ago goes.
        std::vector<std::size_t> made;
        for (float w : {20.f, 30.f, 40.f, 45.f, 70.f}) {
            const gc::Picture* p = frame({w, 12}, true);
            ASSERT_EQ(p->Width(), static_cast<int>(w));
            made.push_back(BytesOf(p));
        }
        std::size_t newest = 0;
        for (std::size_t i = made.size() - ScaledPictures::kMaxCopies; i < made.size(); ++i) newest += made[i];
        EXPECT_EQ(ScaledPictures::Bytes() - before, newest);

        // Dropping idle copies keeps those of this frame and the last.
        const std::size_t n = made.size();
        EXPECT_EQ(copies.DropIdle(), newest - made[n - 1] - made[n - 2]);
        ScaledPictures::BeginFrame(false);
        ScaledPictures::BeginFrame(false);
        EXPECT_EQ(copies.DropIdle(), made[n - 1] + made[n - 2]);
        EXPECT_EQ(ScaledPictures::Bytes(), before);

        // A part of the picture: its own size needs no copy; another part forgets the last one's.
        ScaledPictures::BeginFrame(true);
        const ScaledPictures::Part middle{30, 10, 40, 20};
        EXPECT_EQ(copies.For(*source, middle, {40, 20}, "stripes"), source.get());
        const gc::Picture* stretched = copies.For(*source, middle, {120, 20}, "stripes");
        ASSERT_NE(stretched, source.get());
        EXPECT_EQ(stretched->Width(), 120);
        EXPECT_EQ(ScaledPictures::Bytes() - before, BytesOf(stretched));
        const gc::Picture* other = copies.For(*source, {0, 0, 30, 10}, {60, 10}, "stripes");
        EXPECT_EQ(ScaledPictures::Bytes() - before, BytesOf(other));
        frame({33, 21}, true);
    }
    EXPECT_EQ(ScaledPictures::Bytes(), before) << "copies are counted out when they go";
}

// Copies that are not drawn (a scene left behind) go by themselves, those still drawn stay.
TEST(ScaledPictures, CopiesNotDrawnForAWhileGo) {
    const auto source = Stripes();
    // Copies of other tests' pictures go first, so that only these two count.
    for (std::uint64_t i = 0; i < 2 * ScaledPictures::kIdleFrames; ++i) ScaledPictures::BeginFrame(false);
    const std::size_t before = ScaledPictures::Bytes();
    ScaledPictures idle, drawn;
    ScaledPictures::BeginFrame(false);
    idle.For(*source, {40, 20}, "stripes");
    const gc::Picture* kept = drawn.For(*source, {30, 10}, "stripes");
    for (std::uint64_t i = 0; i < 2 * ScaledPictures::kIdleFrames; ++i) {
        ScaledPictures::BeginFrame(false);
        EXPECT_EQ(drawn.For(*source, {30, 10}, "stripes"), kept);
    }
    EXPECT_EQ(ScaledPictures::Bytes() - before, BytesOf(kept));
}

// A backend lets a copy's pixels go once it holds a texture; they are made again, the same, from
// the source, which itself lets its pixels go while a copy is drawn (when it can make them again).
TEST(ScaledPictures, PixelsLetGoAreMadeAgainTheSame) {
    const auto stripes = Stripes();
    int reads = 0;
    gc::Picture source(SDL_DuplicateSurface(stripes->Surface()), [&] {
        ++reads;
        return SDL_DuplicateSurface(stripes->Surface());
    });
    ScaledPictures copies;
    ScaledPictures::BeginFrame(false);
    const gc::Picture* copy = copies.For(source, {37, 23}, "stripes");
    ASSERT_NE(copy, &source);
    auto pixels = [](const gc::Picture* p) {
        const SDL_Surface* s = p->Surface();
        std::vector<Uint8> bytes;
        for (int y = 0; s && y < s->h; ++y) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            bytes.insert(bytes.end(), row, row + 4 * s->w);
        }
        return bytes;
    };
    const std::vector<Uint8> made = pixels(copy);
    copy->Release();
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(pixels(copy), made);
    EXPECT_EQ(reads, 1) << "the source let its pixels go and read them again for the copy";
}

// A copy drawn at its size puts the same pixels on the screen as the picture drawn scaled.
TEST(ScaledPictures, ACopyLooksLikeThePictureDrawnScaled) {
    const auto source = Stripes();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
    ASSERT_TRUE(renderer);
    // The whole picture at three sizes, then a part of it stretched.
    struct Case {
        ScaledPictures::Part part;
        gc::Vec2 size;
    };
    const Case cases[] = {{{0, 0, 100, 60}, {37, 23}}, {{0, 0, 100, 60}, {61, 37}}, {{0, 0, 100, 60}, {150, 90}},
                          {{20, 10, 30, 20}, {170, 33}}};
    for (const Case& c : cases) {
        const gc::Vec2 size = c.size;
        ScaledPictures copies;
        ScaledPictures::BeginFrame(true);
        const gc::Picture* copy = copies.For(*source, c.part, size, "stripes");
        ASSERT_NE(copy, source.get());
        SDL_Texture* scaled = SDL_CreateTextureFromSurface(renderer, source->Surface());
        SDL_Texture* plain = SDL_CreateTextureFromSurface(renderer, copy->Surface());
        SDL_SetTextureScaleMode(scaled, SDL_ScaleModeNearest);
        const SDL_Rect at{3, 5, static_cast<int>(size.x), static_cast<int>(size.y)};
        SDL_RenderClear(renderer);
        const SDL_Rect part{c.part.x, c.part.y, c.part.w, c.part.h};
        SDL_RenderCopy(renderer, scaled, &part, &at);
        SDL_RenderFlush(renderer);
        SDL_Surface* expected = SDL_DuplicateSurface(out);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, plain, nullptr, &at);
        SDL_RenderFlush(renderer);
        int differing = 0;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x) {
                const auto* a = static_cast<const Uint32*>(expected->pixels) + y * expected->pitch / 4 + x;
                const auto* b = static_cast<const Uint32*>(out->pixels) + y * out->pitch / 4 + x;
                if (*a != *b) ++differing;
            }
        EXPECT_EQ(differing, 0) << size.x << " × " << size.y;
        SDL_FreeSurface(expected);
        SDL_DestroyTexture(scaled);
        SDL_DestroyTexture(plain);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(out);
}

} // namespace
