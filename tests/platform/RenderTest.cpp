#include "TestWorld.h"
#include "GoldenImage.h"

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/OffscreenTarget.h"
#include "platform/ParticleEmitter.h"
#include "platform/Picture.h"
#include "platform/Paths.h"
#include "platform/RenderList.h"
#include "platform/RectTransform.h"
#include "platform/RenderSystem.h"
#include "platform/Screenshot.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

class RenderTest : public TestWorld {
protected:
    std::string TempFile(const std::string& name) {
        return (std::filesystem::temp_directory_path() / ("gearcar_" + std::to_string(::getpid()) + "_" + name)).string();
    }
};

TEST_F(RenderTest, MissingSpriteIsReportedOnceAndDrawsNothing) {
    gc::Sprites::Clear();
    gc::Node* a = gc::Node::Create("A");
    a->Add<gc::SpriteRenderer>()->SetSpritePath("Icon/Gear/NoSuchGear");
    gc::Node* b = gc::Node::Create("B");
    b->Add<gc::SpriteRenderer>()->SetSpritePath("Icon/Gear/NoSuchGear");
    gc::Node::Create("C")->Add<gc::SpriteRenderer>()->SetSpritePath("../../etc/passwd");
    gc::Node::Create("D")->Add<gc::SpriteRenderer>()->SetSpritePath("Icon/Gear/Gear_Lv_3");

    ASSERT_TRUE(gc::RenderSystem::UseOffscreen(108, 234, nullptr));
    Frames(2);
    gc::RenderList list;
    gc::RenderSystem::BuildFrame(list);
    EXPECT_EQ(list.Commands().size(), 1u) << "only the sprite that exists is drawn";

    const auto& lines = LogLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("\"Icon/Gear/NoSuchGear\" not found") != std::string::npos; }),
              1);
    EXPECT_TRUE(Logged("\"../../etc/passwd\" is not a resource path"));
    const std::string shot = TempFile("missing.png");
    std::string error;
    EXPECT_TRUE(gc::Screenshot::Save(shot, &error)) << error;
    std::filesystem::remove(shot);
}

// A sprite is drawn from a copy of its picture at the size it covers on the output: its node's
// scale and the output's both count.
TEST_F(RenderTest, ASpriteIsDrawnFromACopyAtItsDrawnSize) {
    gc::Sprites::Clear();
    gc::Node* gear = gc::Node::Create("Gear");
    auto* r = gear->Add<gc::SpriteRenderer>();
    r->SetSpritePath("Icon/Gear/Gear_Lv_3");
    const gc::Picture* authored = r->GetSprite()->Pic();
    ASSERT_TRUE(authored);
    auto drawn = [&](float scale, float pixelScale) {
        gear->SetLocalScale({scale, scale * 0.5f});
        gc::RenderList list;
        gc::RenderSystem::BuildFrame(list, pixelScale, false);
        EXPECT_EQ(list.Commands().size(), 1u);
        return list.Commands().empty() ? nullptr : list.Commands()[0].picture;
    };
    const gc::Picture* scaled = drawn(0.5f, 1);
    ASSERT_NE(scaled, authored) << "the first size has its copy at once";
    EXPECT_NEAR(scaled->Width(), authored->Width() * 0.5f, 1);
    EXPECT_NEAR(scaled->Height(), authored->Height() * 0.25f, 1);
    EXPECT_NE(authored->Surface(), nullptr) << "the authored pixels are read again when needed";
    EXPECT_EQ(drawn(1, 0.5f), scaled) << "the output's scale counts as the node's does";
    EXPECT_EQ(drawn(2, 1), authored) << "a size grown past the picture's waits again";
    const gc::Picture* grown = drawn(2, 1);
    EXPECT_EQ(grown->Width(), 2 * authored->Width());
    gc::Sprites::Clear();
}

// Particles start turned by their start rotation: a fixed one turns every quad by it, a range
// spreads them over it.
TEST_F(RenderTest, ParticlesStartTurnedByTheirStartRotation) {
    const auto emitter = [](const char* name, nlohmann::json rotation) {
        auto* e = gc::Node::Create(name)->Add<gc::ParticleEmitter>();
        e->Load({{"sprite", "FX/Spark"}, {"burst", 20}, {"speed", {0, 0}}, {"size", {1, 1}}, {"lifetime", {5, 5}},
                 {"startRotation", rotation}});
        return e;
    };
    gc::ParticleEmitter* fixed = emitter("Fixed", {30, 30});
    gc::ParticleEmitter* spread = emitter("Spread", {10, 80});
    Frames(1);
    for (const auto& p : fixed->Particles()) EXPECT_FLOAT_EQ(p.rotation, 30);
    float low = 360, high = -360;
    for (const auto& p : spread->Particles()) {
        low = std::min(low, p.rotation);
        high = std::max(high, p.rotation);
    }
    EXPECT_GE(low, 10);
    EXPECT_LE(high, 80);
    EXPECT_GT(high - low, 20);
    // The top edge of a fixed quad runs 30 degrees up from the horizontal (the reference frame's y
    // points down).
    spread->node()->SetActive(false);
    gc::RenderList list;
    gc::RenderSystem::BuildFrame(list);
    ASSERT_GE(list.Vertices().size(), 4u);
    const gc::Vec2 edge = list.Vertices()[1].position - list.Vertices()[0].position;
    EXPECT_NEAR(std::atan2(-edge.y, edge.x) * 180 / 3.14159265f, 30, 0.5f);
}

// A sliced image is drawn from a copy of its picture at the scale of its corners, so a corner is
// copied pixel for pixel and still shows the border of the picture it was drawn for; the pieces
// that stretch are drawn from copies of their parts at the size they cover.
TEST_F(RenderTest, ASlicedImageIsScaledForItsCornersAndItsPiecesForTheirSizes) {
    gc::Sprites::Clear();
    gc::Node* canvas = gc::Node::Create("Canvas");
    canvas->Add<gc::Canvas>();
    gc::Node* frame = gc::Node::Create("Frame", canvas);
    auto* rt = frame->Add<gc::RectTransform>();
    rt->SetSizeDelta({900, 500});
    auto* image = frame->Add<gc::Image>();
    image->SetSpritePath("UI/Frame/Banner");
    image->SetSliced(true);
    image->SetBorder(36, 36, 36, 36);
    const gc::Vec2 authored = image->GetSprite()->PixelSize();
    ASSERT_GT(authored.x, 72);
    for (float pixelScale : {1.0f, 0.5f, 0.45f}) {
        gc::RenderList list;
        gc::RenderSystem::BuildFrame(list, pixelScale, true);
        ASSERT_EQ(list.Commands().size(), 9u) << "four corners and five stretched pieces";
        // The first quad is the bottom left corner, as wide as the border at the output's scale
        // (piece edges are snapped to whole output pixels: within half a pixel).
        const auto& v = list.Vertices();
        EXPECT_NEAR((v[1].position.x - v[0].position.x) * pixelScale, 36 * pixelScale, 0.5) << pixelScale;
        // Every piece is copied pixel for pixel: its picture's part is as large as its quad.
        for (const auto& cmd : list.Commands()) {
            const auto& q = v[static_cast<std::size_t>(list.Indices()[cmd.firstIndex])];
            const auto& r = v[static_cast<std::size_t>(list.Indices()[cmd.firstIndex]) + 2];
            // q is the quad's top left corner and r its bottom right one (y and v run down).
            const float width = (r.position.x - q.position.x) * pixelScale, height = (r.position.y - q.position.y) * pixelScale;
            EXPECT_NEAR((r.uv.x - q.uv.x) * static_cast<float>(cmd.picture->Width()), width, 1) << pixelScale;
            EXPECT_NEAR((r.uv.y - q.uv.y) * static_cast<float>(cmd.picture->Height()), height, 1) << pixelScale;
        }
    }
}

TEST_F(RenderTest, MaterialValuesKeepTheirRanges) {
    auto* r = gc::Node::Create("Flash")->Add<gc::SpriteRenderer>();
    r->SetFloat("_Fade", 0.9f);
    EXPECT_FLOAT_EQ(r->GetFloat("_Fade"), 0.5f);
    r->SetFloat("_ClipUvDown", -1);
    EXPECT_FLOAT_EQ(r->ClipUvDown(), 0);
    r->SetFloat("_Glow", 1);
    EXPECT_TRUE(Logged("no value \"_Glow\""));
}

// Draws the demo scene after 120 frames and compares it with the stored picture. Set
// GEARCAR_UPDATE_GOLDEN=1 to store a new one after a deliberate change of the look.
TEST_F(RenderTest, DemoSceneMatchesItsGoldenImage) {
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("Demo"));
    scenes.ApplyPendingLoad();
    Frames(120);
    ASSERT_NO_FATAL_FAILURE(ExpectFrameMatchesGolden("demo.png"));
}

} // namespace
