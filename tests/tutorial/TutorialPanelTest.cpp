// The tutorial panel plays its steps over a screen of two buttons: the click layer lets only the
// highlighted button's clicks through, the focus ring closes in on it and follows it, and the
// last step's end running twice is harmless.
#include "core/SaveWorld.h"

#include "core/EvtDispatcher.h"
#include "platform/Button.h"
#include "platform/FocusCover.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "tutorial/ClickTutorial.h"
#include "tutorial/CustomTutorial.h"
#include "tutorial/TutorialPanel.h"
#include "ui/framework/UIRoot.h"

#include <memory>
#include <vector>

namespace {

class TutorialPanelTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        ASSERT_TRUE(DataContral::LoadData([] {})) << DataContral::LoadError();
        gc::Node::Create("UIRoot")->Add<UIRoot>();
        // A screen under the overlay: the highlighted button and another one.
        screen = BuildInScene(R"({"name": "Screen", "layer": 5, "components": [{"type": "Canvas", "scaleFactor": 1}], "children": [
            {"name": "Target", "pos": [-200, -400], "layer": 5, "components": [{"type": "RectTransform", "size": [300, 120]}, {"type": "Image"}, {"type": "Button"}]},
            {"name": "Other", "pos": [200, 400], "layer": 5, "components": [{"type": "RectTransform", "size": [300, 120]}, {"type": "Image"}, {"type": "Button"}]}]})");
        target = screen->Find("Target");
        target->Get<gc::Button>()->AddListener([this] { ++targetClicks; });
        screen->Find("Other")->Get<gc::Button>()->AddListener([this] { ++otherClicks; });
        panel = UIRoot::Inst->Add<TutorialPanel>();
    }
    void Tap(const gc::Node* n) {
        const gc::Vec2 at = n->Get<gc::RectTransform>()->ScreenCenter();
        gc::Input::Push({gc::PointerEvent::Type::Down, at});
        Frames(1);
        gc::Input::Push({gc::PointerEvent::Type::Up, at});
        Frames(1);
    }
    gc::Node* screen = nullptr;
    gc::Node* target = nullptr;
    TutorialPanel* panel = nullptr;
    int targetClicks = 0, otherClicks = 0;
};

TEST_F(TutorialPanelTest, OnlyAClickOnTheHighlightedButtonPressesItAndFinishesTheStep) {
    int finished = 0;
    std::vector<std::unique_ptr<BaseTutorial>> steps;
    steps.push_back(std::make_unique<ClickTutorial>(panel, true, gc::Vec3{}, [this] { return target; }, nullptr, false));
    steps.push_back(std::make_unique<CustomTutorial>(panel, Events::OnGearEnterSeat, nullptr, nullptr));
    panel->StartTutorial(std::move(steps), [&finished] { ++finished; });
    ASSERT_TRUE(panel->ClickRoot->ActiveSelf());
    const gc::FocusCover* ring = panel->FocusMat.Get();
    EXPECT_EQ(ring->GetFloat("_Silder"), TutorialPanel::kFocusOpen);

    // Elsewhere: swallowed, nothing pressed, the step waits.
    Tap(screen->Find("Other"));
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(panel->index, 0);

    // The ring has closed in on the button and follows it when it moves.
    Frames(30);
    EXPECT_EQ(ring->GetFloat("_Silder"), TutorialPanel::kFocusClosed);
    EXPECT_EQ(ring->GetVector("_Center"), (gc::Vec2{-200, -400}));
    target->SetLocalPosition({-100, -300, 0});
    Frames(1);
    EXPECT_EQ(ring->GetVector("_Center"), (gc::Vec2{-100, -300}));

    // On the button: the button's own handler runs and the step is over; the next one starts.
    Tap(target);
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(otherClicks, 0);
    Frames(1);
    EXPECT_EQ(panel->index, 1);
    EXPECT_FALSE(panel->ClickRoot->ActiveSelf());
    EXPECT_EQ(finished, 0);
    EvtDispatcher::Trigger(Events::OnGearEnterSeat);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->isPlaying);
}

TEST_F(TutorialPanelTest, TheLastStepsEndRunsTwiceAndTheSequenceEndsOnce) {
    int ends = 0, finished = 0;
    const std::size_t listeners = EvtDispatcher::ListenerCount(Events::OnNewPanelAdd);
    std::vector<std::unique_ptr<BaseTutorial>> steps;
    steps.push_back(std::make_unique<CustomTutorial>(panel, Events::OnNewPanelAdd, nullptr, [&ends] { ++ends; }));
    panel->StartTutorial(std::move(steps), [&finished] { ++finished; });
    EXPECT_EQ(EvtDispatcher::ListenerCount(Events::OnNewPanelAdd), listeners + 1);
    EvtDispatcher::Trigger(Events::OnNewPanelAdd);
    Frames(3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->isPlaying);
    EXPECT_EQ(EvtDispatcher::ListenerCount(Events::OnNewPanelAdd), listeners);
}

// A click step whose widget is not there passes over instead of holding the screen.
TEST_F(TutorialPanelTest, AClickStepWithoutItsWidgetIsPassedOver) {
    int finished = 0;
    std::vector<std::unique_ptr<BaseTutorial>> steps;
    steps.push_back(std::make_unique<ClickTutorial>(panel, true, gc::Vec3{}, [] { return nullptr; }, nullptr, false));
    panel->StartTutorial(std::move(steps), [&finished] { ++finished; });
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->ClickRoot->ActiveSelf());
    EXPECT_TRUE(Logged("its widget is not there"));
}

// The drag hint: the hand grows at the gear (0.6 s), then fades out while it moves to the seat
// (2 s), and starts over at the gear until it is stopped.
TEST_F(TutorialPanelTest, TheDragHintGrowsThenFadesOnItsWayAndLoops) {
    gc::Node* gear = gc::Node::Create("Gear");
    gc::Node* seat = gc::Node::Create("Seat");
    gear->SetPosition({-2, -3, 0});
    seat->SetPosition({1, 2, 0});
    const gc::Vec3 from = UIRoot::Inst->GetUIPos(gear->Position()), to = UIRoot::Inst->GetUIPos(seat->Position());
    gc::Node* hand = panel->MoveHand.Get();
    const gc::Image* picture = panel->MoveHandImg.Get();
    panel->StartHandMove(false, gear, seat);
    EXPECT_TRUE(panel->Mask->ActiveSelf() && panel->MoveRoot->ActiveSelf());
    EXPECT_EQ(hand->LocalScale(), (gc::Vec2{0, 0}));
    EXPECT_EQ(hand->LocalPosition(), from);
    Frames(37); // grown, and just setting off
    EXPECT_NEAR(hand->LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(picture->GetColor().a, 1, 0.01);
    EXPECT_LT((hand->LocalPosition() - from).Length(), 0.05f * (to - from).Length());
    Frames(60); // halfway: most of the way (cubic out), barely faded (cubic in)
    EXPECT_GT((hand->LocalPosition() - from).Length(), 0.8f * (to - from).Length());
    EXPECT_GT(picture->GetColor().a, 0.8f);
    Frames(61); // arrived, faded out, and starting over at the gear
    EXPECT_LT(hand->LocalScale().x, 0.2f);
    EXPECT_EQ(hand->LocalPosition(), from);
    EXPECT_NEAR(picture->GetColor().a, 1, 0.01);
    panel->EndHandMove();
    EXPECT_FALSE(panel->Mask->ActiveSelf() || panel->MoveRoot->ActiveSelf());
    Frames(10);
    EXPECT_LT(hand->LocalScale().x, 0.2f); // stopped
}

} // namespace
