#include "TestWorld.h"

#include "platform/ImageCompare.h"
#include "platform/Node.h"
#include "platform/OffscreenTarget.h"
#include "platform/Paths.h"
#include "platform/RenderList.h"
#include "platform/RenderSystem.h"
#include "platform/Screenshot.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"

#include <cstdlib>
#include <filesystem>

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
    const std::string golden = std::string(GEARCAR_SOURCE_DIR) + "/tests/golden/demo.png";
    const std::string shot = TempFile("demo.png");
    std::string error;
    ASSERT_TRUE(gc::Screenshot::Save(shot, &error)) << error;
    if (const char* update = std::getenv("GEARCAR_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    const auto result = gc::ImageCompare::Compare(shot, golden, 24);
    ASSERT_TRUE(result.readable) << result.error;
    EXPECT_LT(result.differingFraction, 0.005) << "the frame differs from " << golden << "; see " << shot;
    if (result.differingFraction < 0.005) std::filesystem::remove(shot);
}

} // namespace
