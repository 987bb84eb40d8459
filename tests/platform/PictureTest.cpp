#include "TestWorld.h"

#include "platform/Picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

SDL_Surface* Solid(int w, int h, Uint8 red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
    return s;
}

Uint8 FirstRed(SDL_Surface* s) { return static_cast<Uint8*>(s->pixels)[0]; }

using PictureTest = TestWorld;

// A picture that can make its pixels again lets them go and makes them on the next use, keeping
// its size and id; one that cannot keeps them; a remade picture of another size is refused.
TEST_F(PictureTest, PixelsLetGoAreMadeAgainWhenNeeded) {
    int loads = 0, width = 8;
    gc::Picture reloadable(Solid(8, 4, 200), [&] {
        ++loads;
        return Solid(width, 4, 100);
    });
    const auto id = reloadable.Id();
    ASSERT_NE(reloadable.Silhouette(), nullptr);
    reloadable.Release();
    EXPECT_EQ(loads, 0) << "nothing is made before it is needed";
    EXPECT_EQ(reloadable.Width(), 8);
    EXPECT_EQ(reloadable.Height(), 4);
    ASSERT_NE(reloadable.Surface(), nullptr);
    EXPECT_EQ(FirstRed(reloadable.Surface()), 100);
    EXPECT_EQ(loads, 1) << "made once, then kept";
    EXPECT_EQ(FirstRed(reloadable.Silhouette()), 255) << "the variants follow the pixels made again";
    EXPECT_EQ(reloadable.Id(), id);

    width = 9; // the file changed to another size meanwhile
    reloadable.Release();
    EXPECT_EQ(reloadable.Surface(), nullptr);
    EXPECT_TRUE(Logged("could not be made again"));
    EXPECT_EQ(reloadable.Surface(), nullptr);
    EXPECT_EQ(loads, 2) << "a failure is not tried again";

    gc::Picture fixed(Solid(3, 3, 50));
    fixed.Release();
    ASSERT_NE(fixed.Surface(), nullptr);
    EXPECT_EQ(FirstRed(fixed.Surface()), 50);
}

} // namespace
