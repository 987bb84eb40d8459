/*
 * Checks that a template built from its kept plan gives the same tree, the same component calls
 * and the same errors as its description would. Each test writes JSON templates into a temporary
 * assets folder, builds them through Resources, then compares a text dump of the nodes, the calls
 * noted by Step, or the logged messages. Plans and documents stay in the Resources cache between
 * builds, so the fixture clears it on the way in and out, and a test that rewrites a template must
 * clear it to see the change.
 */
#include "TempDir.h"
#include "TestWorld.h"

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Notes its loads and hooks in a shared list.
struct Step : gc::Component {
    // Points at the running test's list and is null outside a test, when Note does nothing.
    static inline std::vector<std::string>* calls = nullptr;
    std::string tag = "step";
    void Load(const nlohmann::json& f) override {
        // The tag is read before noting, so the Load entry already carries it; without a "tag" in
        // the description it stays "step".
        tag = f.value("tag", tag);
        Note("Load");
    }
    void Note(const char* what) {
        if (calls) calls->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
};

// Templates written into a folder of their own, read as the assets for the test.
class TemplatePlanTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Must be read before the folder is replaced, as TearDown puts this value back.
        saved_ = gc::Paths::AssetsDir();
        gc::Paths::SetAssetsDir(dir_.Path());
        // Anything cached from the real assets, or from another test's folder, would otherwise
        // answer for a template of the same path.
        gc::Resources::ClearCache();
        gc::ComponentRegistry::Register<Step>("Step");
        Step::calls = &calls_;
    }
    void TearDown() override {
        // calls_ dies with the fixture, so the shared pointer is cleared before the rest of the
        // teardown can reach a Step.
        Step::calls = nullptr;
        gc::Paths::SetAssetsDir(saved_);
        gc::Resources::ClearCache();
        TestWorld::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        // The path may hold folders, as in "T/Inner", so the parent folders are made first.
        // Writing a path again replaces its text.
        const std::filesystem::path file = dir_.Path() + "/templates/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Everything a build sets on a tree, bit for bit, one line a node.
    static std::string Dump(const gc::Node& n, int depth = 0) {
        std::string out(static_cast<std::size_t>(depth) * 2, ' ');
        const gc::Vec3 p = n.LocalPosition();
        const gc::Vec2 s = n.LocalScale();
        out += n.Name() + " L" + std::to_string(n.Layer()) + " T" + n.Tag() + (n.ActiveSelf() ? " on" : " off");
        // Floats are written as their bits, so a difference in the last digit, or between 0 and
        // -0, still shows. 1 appears as 1065353216, 2 as 1073741824 and 0.5 as 1056964608.
        for (float v : {p.x, p.y, p.z, n.LocalRotation(), s.x, s.y}) out += " " + std::to_string(std::bit_cast<std::uint32_t>(v));
        for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
            const gc::Component* c = n.ComponentAt(i);
            out += " [" + c->TypeName() + (c->enabled() ? "" : " off") + "]";
        }
        // The d tells that the node still has the description it was built from.
        out += n.BuildDesc() ? " d\n" : " -\n";
        for (std::size_t i = 0; i < n.ChildCount(); ++i) out += Dump(*n.Child(i), depth + 1);
        return out;
    }
    std::vector<std::string> calls_;

private:
    TempDir dir_{"gearcar-plan"};
    std::string saved_;
};

TEST_F(TemplatePlanTest, AKeptPlanBuildsWhatTheDescriptionSaysEveryTime) {
    gc::Layers::Define(25, "PlanLayer");
    Write("T/Inner", R"({"name": "Inner", "pos": [0.1, 0.2, 0.3], "rot": 15, "layer": 3,
        "components": [{"type": "Step", "tag": "inner"}],
        "children": [{"name": "Kid", "active": false, "components": [{"type": "Step", "tag": "kid"}]}]})");
    Write("T/Outer", R"({"name": "Outer", "tag": "Player", "scale": [2, 0.5], "layer": "PlanLayer",
        "components": [{"type": "Step", "tag": "a", "enabled": false}, {"type": "Step", "tag": "b"}],
        "children": [
            {"template": "T/Inner", "name": "Placed", "pos": [-1.5, 7]},
            {"components": [{"type": "Step", "tag": "plain"}]}]})");
    // Placed shows how a placement overrides its template: name and x, y come from T/Outer, while
    // z stays at 0.3 (1050253722) because the placement's pos has two numbers, and rotation 15 and
    // layer 3 come from T/Inner. Kid is on layer 0, so a layer is not passed down to children.
    const std::string expected =
        "Outer L25 TPlayer on 0 0 0 0 1073741824 1056964608 [Step off] [Step] d\n"
        "  Placed L3 T on 3217031168 1088421888 1050253722 1097859072 1065353216 1065353216 [Step] d\n"
        "    Kid L0 T off 0 0 0 0 1065353216 1065353216 [Step] d\n"
        "  Node L0 T on 0 0 0 0 1065353216 1065353216 [Step] d\n";
    // The whole tree is loaded, parents before children, before the first Awake. Then each
    // component gets Awake and OnEnable together. "a" is disabled, so it wakes without OnEnable;
    // "kid" sits on an inactive node and gets neither.
    const std::vector<std::string> order = {"a:Load", "b:Load", "inner:Load", "kid:Load", "plain:Load",
                                            "a:Awake", "b:Awake", "b:OnEnable", "inner:Awake", "inner:OnEnable",
                                            "plain:Awake", "plain:OnEnable"};
    for (int round = 0; round < 3; ++round) { // compiled, then kept
        // The list grows across builds, so it is emptied to compare one build at a time.
        calls_.clear();
        gc::Node* outer = gc::Resources::Instantiate("T/Outer");
        ASSERT_TRUE(outer);
        EXPECT_EQ(Dump(*outer), expected) << round;
        EXPECT_EQ(calls_, order) << round;
        // A node's description is its own part of the document it was built from.
        EXPECT_EQ(outer->Child(0)->BuildDesc()->at("name"), "Placed");
        EXPECT_EQ(outer->Child(0)->Child(0)->BuildDesc()->at("name"), "Kid");
    }
    // A pool's instance is the template placed as it is.
    std::string error;
    // The description holds nothing but the template's path, so there is no override and the dump
    // must match the one above.
    auto pooled = gc::Resources::Build(nlohmann::json{{"template", "T/Outer"}}, "T/Outer", error);
    ASSERT_TRUE(pooled) << error;
    EXPECT_EQ(Dump(*pooled), expected);
}

// A plan has to keep the layer's name, not its number: the same kept template gives 25, then 26
// once the name has moved, then fails once the name is gone.
TEST_F(TemplatePlanTest, ALayerNameIsLookedUpAtEachBuild) {
    Write("T/Named", R"({"layer": "PlanLayer"})");
    gc::Layers::Define(25, "PlanLayer");
    gc::Node* first = gc::Resources::Instantiate("T/Named");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Layer(), 25);
    gc::Layers::Define(26, "PlanLayer"); // the name moves to another layer
    gc::Node* moved = gc::Resources::Instantiate("T/Named");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Layer(), 26);
    gc::Layers::Reset(); // and goes
    EXPECT_EQ(gc::Resources::Instantiate("T/Named"), nullptr);
    EXPECT_TRUE(Logged("T/Named.layer: expected a layer number 0 to 31 or a defined layer name"));
}

TEST_F(TemplatePlanTest, AFaultyTemplateIsBuiltUpToItsFaultAtEveryTry) {
    Write("T/Bad", R"({"components": [{"type": "Step", "tag": "first"}, {"type": "LateStep"}]})");
    // The second round shows that a failed build leaves nothing behind that would change the next
    // one: the same single Load, the same message and again no node. Awake is not reached, since
    // hooks wait until the whole tree is built.
    for (int round = 0; round < 2; ++round) {
        calls_.clear();
        EXPECT_EQ(gc::Resources::Instantiate("T/Bad"), nullptr);
        EXPECT_EQ(calls_, std::vector<std::string>{"first:Load"}); // made and loaded before the fault
        EXPECT_TRUE(Logged("T/Bad.components[1]: unknown component type \"LateStep\""));
    }
    // The fault was not kept: once the type exists the template builds.
    gc::ComponentRegistry::Register<Step>("LateStep");
    EXPECT_TRUE(gc::Resources::Instantiate("T/Bad"));

    struct Case {
        const char* path;
        const char* text;
        const char* message;
    };
    // A message begins with the template that holds the fault, followed by the place inside it.
    // T/Placer is sound itself, so its case expects the message about T/BadScale. Four numbers in
    // pos are too many, though two are accepted elsewhere in these tests.
    const Case cases[] = {
        {"T/Self", R"({"children": [{"template": "T/Self"}]})",
         "T/Self.children[0]: templates nest too deeply (does \"T/Self\" place itself?)"},
        {"T/BadKid", R"({"children": [{"name": "A"}, {"template": "T/Missing"}]})", "T/BadKid.children[1]: missing asset"},
        {"T/BadPlace", R"({"children": [{"name": "A", "pos": [1, 2, 3, 4]}]})",
         "T/BadPlace.children[0].pos: expected an array of 3 numbers"},
        {"T/BadScale", R"({"scale": [1, "x"]})", "T/BadScale.scale[1]: not a number"},
        {"T/BadList", R"({"components": {}})", "T/BadList.components: expected an array"},
        {"T/Damaged", R"({"name": )", "template \"T/Damaged\": damaged asset"},
        {"T/Placer", R"({"template": "T/BadScale"})", "T/BadScale.scale[1]: not a number"},
    };
    for (const auto& c : cases) {
        Write(c.path, c.text);
        EXPECT_EQ(gc::Resources::Instantiate(c.path), nullptr) << c.path;
        EXPECT_TRUE(Logged(c.message)) << c.message;
    }
}

TEST_F(TemplatePlanTest, AKeptPlanPlacedDeeperMeetsTheNestingLimitWhereTheDescriptionWould) {
    // T/C0 places T/C1 ... places T/C17: eighteen templates, one more than may nest.
    for (int i = 0; i < 18; ++i)
        Write("T/C" + std::to_string(i),
              i < 17 ? R"({"children": [{"template": "T/C)" + std::to_string(i + 1) + R"("}]})" : R"({"name": "End"})");
    EXPECT_TRUE(gc::Resources::Instantiate("T/C1")); // seventeen deep: kept
    // T/C1's kept plan now starts one level deeper, which makes T/C17 the eighteenth template. The
    // fault is reported where T/C16 places it, so the limit counts from the outermost template and
    // not from the start of the kept plan.
    EXPECT_EQ(gc::Resources::Instantiate("T/C0"), nullptr);
    EXPECT_TRUE(Logged("T/C16.children[0]: templates nest too deeply (does \"T/C17\" place itself?)"));
    EXPECT_TRUE(gc::Resources::Instantiate("T/C1")); // still kept for where it fits
}

TEST_F(TemplatePlanTest, ClearingTheCacheReadsAChangedTemplateAgain) {
    Write("T/Changing", R"({"name": "Before"})");
    // This build has to come before the rewrite, as it is what puts the first text into the cache.
    ASSERT_TRUE(gc::Resources::Instantiate("T/Changing"));
    Write("T/Changing", R"({"name": "After"})");
    EXPECT_EQ(gc::Resources::Instantiate("T/Changing")->Name(), "Before"); // kept, as the document is
    gc::Resources::ClearCache();
    EXPECT_EQ(gc::Resources::Instantiate("T/Changing")->Name(), "After");
}

} // namespace
