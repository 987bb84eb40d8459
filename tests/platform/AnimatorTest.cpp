#include "TestWorld.h"

#include "battle/AttackAnimatorCB.h"
#include "battle/IAttack.h"
#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/SpriteKeyable.h"

#include <filesystem>

using gc::Animator;
using gc::Node;

namespace {

class Picture : public gc::Component, public gc::SpriteKeyable {
public:
    void SetSpritePath(const std::string& p) override { paths.push_back(p); }
    std::vector<std::string> paths;
};

// A unit whose attack animation calls back; it writes down every call with the loop it came in.
class Unit : public gc::Component, public IAttack {
public:
    void StartAttack(const std::string& k) override { Note("start", k); }
    void OnAttack(const std::string& k) override { Note("attack", k); }
    void EndAttack(const std::string& k) override { Note("end", k); }
    void CustomEvent(const std::string& k) override { Note("custom", k); }
    void Note(const char* what, const std::string& key) { calls.push_back(std::string(what) + ":" + key); }
    std::vector<std::string> calls;
};

class AnimatorTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        UseFixtureAssets();
        root = Node::Create("Zombie");
        unit = root->Add<Unit>();
        model = Node::Create("Model", root);
        arm = Node::Create("Arm", model);
        picture = Node::Create("Body", model)->Add<Picture>();
        flash = Node::Create("Flash", model);
        model->Add<AttackAnimatorCB>();
        animator = model->Add<Animator>();
        animator->controller = "Test/Unit";
        animator->SetController(gc::AnimatorController::Get("Test/Unit"));
    }
    std::string State() const { return *animator->GetCurrentStateInfo().name; }
    int Count(const std::string& call) const { return static_cast<int>(std::count(unit->calls.begin(), unit->calls.end(), call)); }

    Node *root = nullptr, *model = nullptr, *arm = nullptr, *flash = nullptr;
    Unit* unit = nullptr;
    Picture* picture = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipKeysChildTransformsPicturesAndActiveFlags) {
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(flash->ActiveSelf());
    Frames(30);
    EXPECT_NEAR(arm->LocalRotation(), 45, 1);
    ASSERT_EQ(picture->paths.size(), 2u);
    EXPECT_EQ(picture->paths.back(), "Zombie/B");
    Frames(18);
    EXPECT_TRUE(flash->ActiveSelf());
    Frames(15); // looped: back to the first picture and the flag off
    EXPECT_EQ(picture->paths.back(), "Zombie/A");
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_TRUE(Logged("keys \"Missing/Child\", which is not there"));
}

TEST_F(AnimatorTest, TransitionsOnParametersAndTriggers) {
    animator->SetInteger("State", 1);
    Frames(1);
    EXPECT_EQ(State(), "Attack");
    animator->SetInteger("State", 0);
    Frames(1);
    EXPECT_EQ(State(), "Idle");
    animator->SetBool("Angry", true);
    Frames(1);
    EXPECT_EQ(State(), "Rage");

    animator->SetTrigger("Hit"); // from any state, and used up by the transition
    Frames(1);
    EXPECT_EQ(State(), "Hurt");
    EXPECT_EQ(animator->GetBool("Hit"), false);
    Frames(30); // 0.5 s clip, leaves at 1.2 of it
    EXPECT_EQ(State(), "Hurt");
    Frames(10);
    EXPECT_EQ(State(), "Rage"); // Idle, then on to Rage while Angry holds

    animator->SetFloat("Missing", 2);
    EXPECT_TRUE(Logged("no parameter \"Missing\""));
}

// A state tries the transitions from any state first, then its own, each in document order;
// one from any state never leaves its own target.
TEST_F(AnimatorTest, TransitionsAreTriedFromAnyStateFirstThenTheStatesOwn) {
    const auto ctrl = gc::AnimatorController::Get("Test/Unit");
    ASSERT_NE(ctrl, nullptr);
    const std::vector<std::pair<std::string, std::vector<int>>> expected{
        {"Idle", {0, 1, 4}}, {"Attack", {0, 2}}, {"Hurt", {1, 3}}, {"Rage", {0, 1}}};
    for (const auto& [state, leaving] : expected)
        EXPECT_EQ(ctrl->states[ctrl->StateIndex(state)].leaving, leaving) << state;

    animator->SetBool("Angry", true);
    animator->SetInteger("State", 1); // Idle -> Rage and Any -> Attack both hold
    Frames(1);
    EXPECT_EQ(State(), "Attack");
    animator->SetInteger("State", 0);
    animator->SetTrigger("Hit"); // Any -> Hurt comes before Attack -> Idle
    Frames(1);
    EXPECT_EQ(State(), "Hurt");
    animator->SetTrigger("Hit"); // no way out of Hurt to Hurt: the trigger is kept
    Frames(1);
    EXPECT_EQ(State(), "Hurt");
    EXPECT_TRUE(animator->GetBool("Hit"));
}

TEST_F(AnimatorTest, StateSpeedFromAParameterAndRestartOnEnable) {
    animator->SetFloat("AttackSpeed", 2);
    animator->SetInteger("State", 1);
    Frames(1);
    Frames(30);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().speed, 2);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->GetInteger("State"), 0);
}

TEST_F(AnimatorTest, ParametersOfAnAnimatorThatHasNotRunYetAreKept) {
    Node* n = Node::Create("Sleeper");
    auto* a = n->Add<Animator>();
    a->SetEnabled(false);
    a->SetController(gc::AnimatorController::Get("Test/Unit"));
    a->SetInteger("State", 1);
    EXPECT_EQ(a->GetInteger("State"), 1);
    a->SetEnabled(true); // a fresh start on enable
    EXPECT_EQ(*a->GetCurrentStateInfo().name, "Idle");
    EXPECT_EQ(a->GetInteger("State"), 0);
}

TEST_F(AnimatorTest, BrokenControllerIsReportedAndTheAnimatorStaysStill) {
    Node* n = Node::Create("Broken");
    auto* a = n->Add<Animator>();
    a->SetController(gc::AnimatorController::Get("Test/Broken"));
    Frames(2);
    EXPECT_FALSE(a->HasController());
    EXPECT_TRUE(Logged("animator controller \"Test/Broken\": transitions[0]"));
    a->Play("Idle");
    EXPECT_EQ(a->GetCurrentStateInfo().name, nullptr);
}

TEST_F(AnimatorTest, AttackEventsAtNormalisedTimesInEveryLoop) {
    animator->SetInteger("State", 1);
    Frames(1);
    EXPECT_EQ(unit->calls, (std::vector<std::string>{"start:bite"}));
    // 0.1 of the clip per frame: the 0.97 entry is stepped over at every loop's end and
    // must still come once per loop, before the next loop's entries.
    animator->SetFloat("AttackSpeed", 6);
    Frames(25); // 2.5 loops
    EXPECT_EQ(Count("attack:early"), 3);
    EXPECT_EQ(Count("attack:late"), 2);
    const std::vector<std::string> firstLoop(unit->calls.begin(), unit->calls.begin() + 4);
    EXPECT_EQ(firstLoop, (std::vector<std::string>{"start:bite", "attack:early", "attack:late", "attack:early"}));
    animator->SetInteger("State", 0);
    Frames(1);
    EXPECT_EQ(unit->calls.back(), "end:bite");
}

TEST_F(AnimatorTest, EventAtTheEndOfAStateThatDoesNotLoop) {
    animator->SetTrigger("Hit");
    Frames(1);
    Frames(31); // just past the end of the 0.5 s clip
    EXPECT_EQ(unit->calls, (std::vector<std::string>{"custom:end"})); // the Null entry does nothing
    Frames(20);
    EXPECT_EQ(Count("custom:end"), 1);
    // Every entry of the state has fired; entering it again starts its entries afresh.
    ASSERT_EQ(State(), "Idle");
    animator->SetTrigger("Hit");
    Frames(32);
    EXPECT_EQ(Count("custom:end"), 2);
}

} // namespace

namespace {

TEST_F(TestWorld, EveryAnimatorControllerOfTheGameLoads) {
    const std::filesystem::path root = gc::Paths::AssetsDir() + "/animators";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        EXPECT_NE(gc::AnimatorController::Get(path), nullptr) << path;
        ++count;
    }
    EXPECT_GT(count, 0);
    EXPECT_FALSE(Logged("animator controller")) << "see the log";
}

} // namespace
