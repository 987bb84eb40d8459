/*
 * Checks the node tree and what hangs on it: lookup by path, handles, component hooks and update
 * order, world transforms, templates, scene loading and copying. Tests build small trees, run
 * frames and compare the results with the calls that recording components write into a list lent
 * by the test through a static pointer. Starts, destruction and scene changes take effect in a
 * frame, so those checks come after Frames. Several transform tests compare floats by their bits,
 * where a rounding difference or a zero's sign counts as a failure.
 */
#include "TestWorld.h"

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace {

class NodeTest : public TestWorld {};

// Records its hooks into a shared list.
struct Probe : gc::Component {
    // Static because probes built from a template cannot be handed a list one by one. It must be
    // null again before the test's vector goes out of scope, since probes still alive can call
    // their hooks later.
    static inline std::vector<std::string>* calls = nullptr;
    std::string tag = "probe";
    float speed = 0;
    // A field absent from the description keeps the value the probe already has.
    void Load(const nlohmann::json& f) override {
        tag = f.value("tag", tag);
        speed = f.value("speed", speed);
    }
    void Note(const char* hook) {
        if (calls) calls->push_back(tag + ":" + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

TEST_F(NodeTest, FindWalksChildNamesAndPathsRoundTrip) {
    gc::Node* root = gc::Node::Create("Root");
    gc::Node* list = gc::Node::Create("List", root);
    gc::Node* num = gc::Node::Create("Num", list);
    EXPECT_EQ(root->Find("List/Num"), num);
    EXPECT_EQ(root->Find("List/Missing"), nullptr);
    EXPECT_EQ(num->Path(), "Root/List/Num");
    // A path may begin with the scene's name or straight at a root node.
    EXPECT_EQ(gc::Engine::Inst().Scenes().FindPath("Empty/Root/List/Num"), num);
    EXPECT_EQ(gc::Engine::Inst().Scenes().FindPath("Root/List"), list);
}

TEST_F(NodeTest, HandlesReadAsNoneOnceTheObjectIsDestroyed) {
    gc::Node* n = gc::Node::Create("N");
    auto* p = n->Add<Probe>();
    gc::Ref<gc::Node> node = n;
    gc::Ref<Probe> probe = p;
    // A handle to the base type made from one to the derived type must follow the same object and
    // end with it.
    gc::Ref<gc::Component> base = probe;
    n->Destroy();
    EXPECT_TRUE(node); // deferred to the end of the frame
    EXPECT_EQ(n->Get<Probe>(), p);
    Frames(1);
    EXPECT_FALSE(node);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(base);
    // A new object in the freed slot is not mistaken for the old one.
    gc::Node* again = gc::Node::Create("Again");
    // The old handle has to stay empty even if the new node took over the same storage.
    EXPECT_FALSE(node);
    EXPECT_TRUE(gc::Ref<gc::Node>(again));
}

TEST_F(NodeTest, HooksFollowTheObjectsLife) {
    std::vector<std::string> calls;
    Probe::calls = &calls;
    gc::Node* n = gc::Node::Create("N");
    n->Add<Probe>();
    // Awake and OnEnable run inside Add, as the node is already active; Start waits for the next
    // frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
    Frames(1);
    EXPECT_EQ(calls.back(), "probe:Start");
    n->SetActive(false);
    EXPECT_EQ(calls.back(), "probe:OnDisable");
    n->SetActive(true);
    EXPECT_EQ(calls.back(), "probe:OnEnable");
    Frames(1);
    // Switching the node off and on again repeats OnEnable but not Start.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "probe:Start"), 1);
    n->Destroy();
    Frames(1);
    // Destroying an active object disables it first, so OnDisable is always the last hook before
    // OnDestroy here.
    EXPECT_EQ(calls[calls.size() - 2], "probe:OnDisable");
    EXPECT_EQ(calls.back(), "probe:OnDestroy");
    Probe::calls = nullptr;
}

// Logs its Start and Update and runs a one-off action in its next Update.
struct PassProbe : gc::Component {
    // Used without a null check, unlike the list in Probe, so it must be set before a frame runs
    // any of these.
    static inline std::vector<std::string>* calls = nullptr;
    std::string tag;
    std::function<void()> action;
    void Start() override { calls->push_back(tag + ":Start"); }
    void Update() override {
        calls->push_back(tag + ":Update");
        // The action is moved out before it is called, so it runs once and may set a new one
        // without being overwritten.
        if (auto a = std::exchange(action, nullptr)) a();
    }
};

TEST_F(NodeTest, APassRunsInAddOrderAndSeesChangesAheadOfItOnly) {
    std::vector<std::string> calls;
    PassProbe::calls = &calls;
    std::map<std::string, PassProbe*> probe;
    for (const char* tag : {"A", "B", "C", "D", "F", "G"}) {
        probe[tag] = gc::Node::Create(tag)->Add<PassProbe>();
        probe[tag]->tag = tag;
    }
    Frames(1);
    // B is switched off at the component and D at its node, so both ways of leaving and rejoining
    // the pass are covered.
    probe["B"]->SetEnabled(false);
    probe["D"]->node()->SetActive(false);
    // Disabled or destroyed ahead of the walk: skipped. Enabled behind it: next frame. Activated
    // ahead of it: this frame. Added during the walk: started and updated next frame.
    probe["A"]->action = [&] {
        probe["F"]->SetEnabled(false);
        probe["G"]->Destroy();
    };
    probe["C"]->action = [&] {
        probe["B"]->SetEnabled(true);
        probe["D"]->node()->SetActive(true);
        probe["C"]->node()->Add<PassProbe>()->tag = "E";
    };
    calls.clear();
    Frames(1);
    // A turns off F and destroys G, both still ahead, so neither runs. C turns on B, which the
    // walk has passed, and D, which it has not, so only D joins this frame. E, added by C, has to
    // wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Update", "C:Update", "D:Update"}));
    calls.clear();
    Frames(1);
    // E starts before any Update of the frame and then updates last, since it was added last. B is
    // back in its old place, not at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"E:Start", "A:Update", "B:Update", "C:Update", "D:Update", "E:Update"}));
    PassProbe::calls = nullptr;
}

TEST_F(NodeTest, APassKeepsItsOrderThroughManyComingsAndGoings) {
    // Pooled objects leave and rejoin the passes every few frames, some are destroyed while out
    // and new ones join at the end: each frame's walk is the enabled ones in the order added.
    std::vector<std::string> calls;
    PassProbe::calls = &calls;
    std::vector<PassProbe*> probes;
    auto add = [&] {
        probes.push_back(gc::Node::Create("P")->Add<PassProbe>());
        // The tag is the probe's index, so a failed comparison shows directly which one is out of
        // order.
        probes.back()->tag = std::to_string(probes.size() - 1);
    };
    for (int i = 0; i < 12; ++i) add();
    Frames(1);
    std::vector<bool> gone(probes.size(), false);
    for (int frame = 0; frame < 40; ++frame) {
        for (std::size_t i = 0; i < probes.size(); ++i) {
            if (gone[i]) continue;
            // Gives each probe two frames on in every five, shifted by its index. Probe 0 has 0,
            // 3, 1, 4, 2 in frames 0 to 4 and so is on in frames 0 and 2.
            const bool on = (i * 7 + static_cast<std::size_t>(frame) * 3) % 5 < 2;
            // Odd probes go through their node and even ones through the component, which mixes
            // both kinds of change in one pass.
            if (i % 2) probes[i]->node()->SetActive(on);
            else probes[i]->SetEnabled(on);
        }
        // True in frames 4, 13, 22 and 31. With the probes added by then, the victims are 4, 13 %
        // 13 = 0, 22 % 14 = 8 and 31 % 14 = 3.
        if (frame % 9 == 4) {
            const std::size_t victim = static_cast<std::size_t>(frame) % probes.size();
            if (!gone[victim]) probes[victim]->node()->Destroy();
            // From here on the pointer must not be followed; the loops test this flag before they
            // touch a probe.
            gone[victim] = true;
            Frames(1); // it goes at the end of a frame
        }
        if (frame % 13 == 6) {
            add();
            // Keeps the flags as long as the probe list, since both are read by the same index.
            gone.push_back(false);
            // Gets the new probe's Start out of the way, because the expected list below holds
            // only Updates.
            Frames(1); // its Start
        }
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (!gone[i] && probes[i]->IsActiveAndEnabled()) expected.push_back(probes[i]->tag + ":Update");
        calls.clear();
        Frames(1);
        ASSERT_EQ(calls, expected) << "frame " << frame;
    }
    PassProbe::calls = nullptr;
}

TEST_F(NodeTest, WorldTransformsComposeThroughParents) {
    gc::Node* p = gc::Node::Create("P");
    p->SetLocalPosition({2, 1, 0.5f});
    p->SetLocalRotation(90);
    p->SetLocalScale({2, 2});
    gc::Node* c = gc::Node::Create("C", p);
    c->SetLocalPosition({1, 0, 1});
    // The child's (1, 0) is doubled by the parent's scale to (2, 0), turned by 90° to (0, 2) and
    // moved by (2, 1) to (2, 3). Depth is only added: 0.5 + 1 = 1.5.
    const gc::Vec3 w = c->Position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    EXPECT_NEAR(w.z, 1.5f, 1e-5);
    c->SetPosition({0, 0, 0});
    EXPECT_NEAR(c->Position().x, 0, 1e-5);
    EXPECT_NEAR(c->Position().y, 0, 1e-5);
    // The child has no turn of its own, so this is the parent's 90, and setting the position left
    // it alone.
    EXPECT_NEAR(c->Rotation(), 90, 1e-5);
    // Reparenting with worldPositionStays keeps it in place.
    gc::Node* other = gc::Node::Create("O");
    other->SetLocalPosition({-5, 0, 0});
    c->SetParent(other, true);
    EXPECT_NEAR(c->Position().x, 0, 1e-5);
    EXPECT_EQ(c->Parent(), other);
}

// A node whose place is set to the very value it holds has not moved, so what follows it (bodies,
// static colliders) does not read it again; any other value, a zero's sign included, is a move,
// for the node and the nodes below it.
TEST_F(NodeTest, APlaceSetToWhatItIsIsNoMove) {
    gc::Node* p = gc::Node::Create("P");
    p->SetPosition({1, 0, 0});
    gc::Node* c = gc::Node::Create("C", p);
    const struct {
        const char* what;
        gc::Vec3 to;
        bool moves;
    } cases[] = {
        {"the same place", {1, 0, 0}, false},
        {"another place", {1, 2.5f, 0}, true},
        {"the same again", {1, 2.5f, 0}, false},
        {"a zero's sign", {1, 2.5f, -0.0f}, true},
    };
    // The steps build on each other: each is judged against the place the one before it left. The
    // last needs more than ==, because -0.0f and 0.0f compare equal.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        // Taken before the change, so MovedSince answers for this step alone.
        const std::uint64_t epoch = gc::Node::TransformEpoch();
        p->SetPosition(step.to);
        EXPECT_EQ(p->MovedSince(epoch), step.moves);
        // The child's local place is never written, so its answer has to come from its parent.
        EXPECT_EQ(c->MovedSince(epoch), step.moves);
    }
}

// Gives two nodes the same local place, moves one with SetPosition and its own depth and the other
// with SetPlanePosition, then compares their local places bit by bit.
TEST_F(NodeTest, APlaneMoveKeepsTheWorldDepthExactlyAsAFullMoveDoes) {
    // Depths and turns whose sums round, a negative zero on a root, a parent squashed flat.
    struct Case {
        gc::Vec3 parentAt;
        float parentTurn;
        gc::Vec2 parentScale;
        gc::Vec3 childAt;
        // When false, both nodes are roots and the parent values of the case play no part.
        bool underParent;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, {1, 1}, {1, 2, -0.0f}, false},
        {{0, 0, 0}, 0, {1, 1}, {1, 2, 0.3f}, false},
        {{2.5f, -1.25f, 0.1f}, 33.3f, {1.5f, 0.75f}, {0.7f, 0.2f, 0.2f}, true},
        {{-7.1f, 3.3f, 1e7f}, -91, {-2, 3}, {0.1f, -0.3f, 0.7f}, true},
        {{1, 1, 0}, 0, {0, 0}, {3, 4, 0.5f}, true},
    };
    for (const Case& c : cases) {
        gc::Node* top = gc::Node::Create("Top");
        top->SetLocalPosition({0.3f, 0.1f, 0.45f});
        top->SetLocalRotation(12);
        gc::Node* parent = gc::Node::Create("P", top);
        parent->SetLocalPosition(c.parentAt);
        parent->SetLocalRotation(c.parentTurn);
        parent->SetLocalScale(c.parentScale);
        gc::Node* full = gc::Node::Create("Full", c.underParent ? parent : nullptr);
        gc::Node* plane = gc::Node::Create("Plane", c.underParent ? parent : nullptr);
        for (gc::Node* n : {full, plane}) n->SetLocalPosition(c.childAt);
        // Passing back the node's own world depth makes this the full move that the plane move
        // must match, with the rounding of the trip to world space and back.
        full->SetPosition({4.2f, -3.9f, full->Position().z});
        const gc::Vec2 placed = plane->SetPlanePosition({4.2f, -3.9f});
        const gc::Vec3 a = full->LocalPosition(), b = plane->LocalPosition();
        // Plain float equality would let -0.0 pass for 0.0 and would reject two identical NaNs, so
        // the bits are compared.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(b.x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(b.y));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.z), std::bit_cast<std::uint32_t>(b.z));
        // What it gives is what the node reads back, rounding and all.
        const gc::Vec3 read = plane->Position();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(placed.x), std::bit_cast<std::uint32_t>(read.x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(placed.y), std::bit_cast<std::uint32_t>(read.y));
        const std::uint64_t before = gc::Node::TransformEpoch();
        plane->SetPlanePosition({0, 0});
        EXPECT_TRUE(plane->MovedSince(before));
        // Destruction waits for the end of a frame, so the two nodes can still be named below even
        // where they sit under this one.
        top->Destroy();
        full->Destroy();
        plane->Destroy();
    }
}

TEST_F(NodeTest, APlaceAlongKeptAncestorsIsBitForBitTheWalkedOne) {
    // Turned, scaled, offset and negative-zero parents: the place over the kept list must be the
    // very floats Position() and Rotation() give, whatever the list held before.
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    // Takes Position() and Rotation(), which walk the parents, as the truth for the place worked
    // out from the kept list. A root counts as having a parent turn of 0.
    const auto same = [&](const gc::Node& n, const gc::Node::WorldPlace& place) {
        const gc::Vec3 p = n.Position();
        EXPECT_EQ(bits(place.position.x), bits(p.x));
        EXPECT_EQ(bits(place.position.y), bits(p.y));
        EXPECT_EQ(bits(place.position.z), bits(p.z));
        EXPECT_EQ(bits(place.rotation), bits(n.Rotation()));
        EXPECT_EQ(bits(place.parentRotation), bits(n.Parent() ? n.Parent()->Rotation() : 0.0f));
    };
    gc::Node* top = gc::Node::Create("Top");
    top->SetLocalPosition({-0.0f, 3.25f, -0.0f});
    gc::Node* n = top;
    // Makes a chain where each node brings its own difficulty: N0 and N3 have a negative-zero
    // turn, N2 is mirrored and stretched by -1.5, N4 is halved in height, and the odd ones have a
    // negative-zero depth.
    for (int i = 0; i < 6; ++i) {
        n = gc::Node::Create("N" + std::to_string(i), n);
        n->SetLocalPosition({0.1f * static_cast<float>(i), -0.3f, i % 2 ? -0.0f : 0.25f});
        n->SetLocalRotation(i % 3 ? 17.5f * static_cast<float>(i) : -0.0f);
        n->SetLocalScale({i == 2 ? -1.5f : 1, i == 4 ? 0.5f : 1});
    }
    gc::Node* leaf = n;
    gc::Node::Ancestry kept;
    same(*leaf, leaf->PlaceAlong(kept));
    // The leaf is N5, so its ancestors are N4 down to N0 and the top: six.
    EXPECT_EQ(kept.count, 6u);
    leaf->SetLocalRotation(33);
    // The list is already filled and its nodes stay the same, but their places do not. The result
    // must show the new values, not those from the first call.
    top->SetLocalPosition({7, -2, 0});
    same(*leaf, leaf->PlaceAlong(kept));
    // A list gone stale (a parent moved under another node, or another node's list) is refilled.
    gc::Node* other = gc::Node::Create("Other");
    other->SetLocalRotation(90);
    leaf->Parent()->Parent()->SetParent(other, true);
    same(*leaf, leaf->PlaceAlong(kept));
    // The outermost ancestor comes last in the list. After the move the leaf has N4, N3 and this
    // node above it.
    EXPECT_EQ(kept.nodes[kept.count - 1], other);
    same(*top, top->PlaceAlong(kept));
    // The same list is now used for a root, which has no ancestors, so the leaf's entries must not
    // linger.
    EXPECT_EQ(kept.count, 0u);
    // Deeper than the room: placed all the same.
    gc::Node* deep = leaf;
    // Brings the depth to twelve ancestors: the seven nodes from the top to the old leaf and five
    // of the new ones.
    for (int i = 0; i < 6; ++i) {
        deep = gc::Node::Create("D", deep);
        deep->SetLocalPosition({0.5f, 0.25f, 0});
        deep->SetLocalRotation(-12.5f);
    }
    same(*deep, deep->PlaceAlong(kept));
    // A count of 0 shows that a chain too long for the list is not kept in part; the next call
    // starts from that state and must give the same place.
    EXPECT_EQ(kept.count, 0u);
    same(*deep, deep->PlaceAlong(kept));
}

TEST_F(NodeTest, ChangingAChildListWhileWalkingItIsReported) {
    gc::Node* p = gc::Node::Create("P");
    gc::Node::Create("A", p);
    {
        // The guard marks the list as being walked until the block ends. The change inside is
        // logged but still carried out, so the parent ends up with two children.
        gc::ChildWalkGuard guard(p);
        gc::Node::Create("B", p);
    }
    EXPECT_TRUE(Logged("changed while it was walked"));
    EXPECT_EQ(p->ChildCount(), 2u);
}

TEST_F(NodeTest, TemplatesInstantiateWithComponentsFieldsAndNestedTemplates) {
    // Ties the type name in the description to the class, without which Build would refuse it as
    // unknown.
    gc::ComponentRegistry::Register<Probe>("Probe");
    std::vector<std::string> calls;
    Probe::calls = &calls;
    const auto desc = nlohmann::json::parse(R"({
        "name": "Gear", "layer": 18, "pos": [1, 2], "scale": [1.5, 1.5],
        "components": [{"type": "Probe", "tag": "outer", "speed": 2.5}],
        "children": [
            {"name": "Icon", "active": false, "components": [{"type": "Probe", "tag": "icon"}]},
            {"template": "Pool/Pool_OBJ", "name": "Pool", "pos": [0, -1, 0]}
        ]})");
    std::string error;
    auto built = gc::Resources::Build(desc, "test", error);
    ASSERT_TRUE(built) << error;
    EXPECT_TRUE(calls.empty()); // nothing wakes before the tree joins a scene
    // The raw pointer is taken before the owner is moved into the scene, which leaves the owner
    // empty.
    gc::Node* gear = built.get();
    gc::Engine::Inst().Scenes().ActiveScene().AddRoot(std::move(built));
    gear->NotifyActivated();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer:Awake", "outer:OnEnable"})); // the icon is inactive
    EXPECT_EQ(gear->Layer(), 18);
    EXPECT_FLOAT_EQ(gear->Get<Probe>()->speed, 2.5f);
    EXPECT_EQ(gear->Find("Icon")->Get<Probe>()->tag, "icon");
    ASSERT_NE(gear->Find("Pool"), nullptr);
    EXPECT_FLOAT_EQ(gear->Find("Pool")->Position().y, 0.5f); // 2 - 1 × the parent's scale 1.5
    Probe::calls = nullptr;
}

TEST_F(NodeTest, BadTemplatesGiveClearMessages) {
    struct Case {
        const char* desc;
        const char* message;
    };
    const Case cases[] = {
        {R"({"components": [{"type": "NoSuchThing"}]})", "unknown component type \"NoSuchThing\""},
        {R"({"template": "../etc/passwd"})", "bad resource path"},
        {R"({"template": "Missing/Thing"})", "missing asset"},
        {R"({"layer": 40})", "layer number 0 to 31"},
        {R"({"pos": ["a", 1]})", "not a number"},
        {R"([1, 2])", "a node must be an object"},
    };
    // Each bad description must give an empty result and a message that contains the case's text.
    // Only a part is compared, so the rest of the wording may change.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(gc::Resources::Build(nlohmann::json::parse(c.desc), "t", error)) << c.desc;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Instantiate has no error argument, so its failure shows as null and a line in the log.
    EXPECT_EQ(gc::Resources::Instantiate("Missing/Thing"), nullptr);
    EXPECT_TRUE(Logged("missing asset"));
}

TEST_F(NodeTest, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
    auto& scenes = gc::Engine::Inst().Scenes();
    // Handles instead of plain pointers, as the scene change destroys one of these nodes and the
    // test must still be able to ask about both.
    gc::Ref<gc::Node> kept = gc::Node::Create("Kept");
    scenes.DontDestroyOnLoad(kept.Get());
    gc::Ref<gc::Node> dropped = gc::Node::Create("Dropped");
    ASSERT_TRUE(scenes.LoadScene("MainScene"));
    Frames(1);
    EXPECT_EQ(scenes.ActiveScene().Name(), "MainScene");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // The first part is the scene's name and the second a root node that has the same name.
    EXPECT_NE(scenes.FindPath("MainScene/MainScene"), nullptr);
    EXPECT_NE(scenes.FindPath("Kept"), nullptr);

    // A scene that cannot be loaded is refused by the return value, and the current one stays in
    // place.
    EXPECT_FALSE(scenes.LoadScene("NoSuchScene"));
    Frames(1);
    EXPECT_EQ(scenes.ActiveScene().Name(), "MainScene");
    EXPECT_TRUE(Logged("cannot load scene \"NoSuchScene\""));
}

} // namespace

// Shows where a copy gets its values: name, local position and scale from the live node, component
// fields and children from the description it was built from.
TEST_F(NodeTest, ALiveNodeFromATemplateIsCopiedWithItsPlaceButNotWithCodesChanges) {
    gc::ComponentRegistry::Register<Probe>("Probe");
    gc::Node* gear = BuildInScene(R"({"name": "Gear", "layer": 18,
        "components": [{"type": "Probe", "tag": "outer", "speed": 2.5}],
        "children": [{"name": "Icon", "components": [{"type": "Probe", "tag": "icon"}]},
                     {"template": "Pool/Pool_OBJ", "name": "Pool", "pos": [0, -1, 0]}]})");
    ASSERT_TRUE(gear);
    gc::Node* parent = gc::Node::Create("List");
    gear->SetName("Gear_7");
    gear->SetLocalPosition({3, 4, 0});
    gear->SetLocalScale({2, 2});
    gear->Get<Probe>()->speed = 9; // changed by code: not part of the copy
    gc::Resources::ClearCache();   // the copy does not need the cached document
    gc::Node* copy = gc::Resources::Copy(*gear, parent);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, gear);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->Name(), "Gear_7");
    EXPECT_EQ(copy->Layer(), 18);
    EXPECT_FLOAT_EQ(copy->LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(copy->LocalScale().x, 2);
    // The description's 2.5, not the 9 set above: component fields are loaded anew for the copy.
    EXPECT_FLOAT_EQ(copy->Get<Probe>()->speed, 2.5f);
    ASSERT_TRUE(copy->Find("Icon"));
    EXPECT_TRUE(copy->Find("Icon")->Get<Probe>());
    ASSERT_TRUE(copy->Find("Pool"));
    // Local, so the scale of 2 on the copied gear does not enter; the nested template keeps the
    // place its description gave it.
    EXPECT_FLOAT_EQ(copy->Find("Pool")->LocalPosition().y, -1);
    // A child is copied from its own part of the description.
    gc::Node* icon = gc::Resources::Copy(*gear->Find("Icon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Name(), "Icon");
    // With no parent passed, the copy does not end up under the gear its source belongs to.
    EXPECT_EQ(icon->Parent(), nullptr);
    // A node made by code has no description.
    EXPECT_EQ(gc::Resources::Copy(*parent), nullptr);
    EXPECT_TRUE(Logged("cannot be copied"));
}
