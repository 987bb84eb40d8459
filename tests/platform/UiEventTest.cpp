/*
 * Feeds pointer events into the input queue and checks which widgets hear them, in what order, and
 * whether the world's gestures hear them too. Recorder components write what they receive into one
 * shared log owned by the fixture, while a gesture subscription counts the touches that reach the
 * world. Pushed events take effect only when a frame runs, so a check has to follow Frames or Tap.
 * The later tests cover what this dispatch rests on: rectangle layout, the lookup of layout
 * components and graphics, and the rotation matrix of unturned widgets.
 */
#include "TestWorld.h"

#include "app/Driver.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Gestures.h"
#include "platform/GraphicRaycaster.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/LayoutParts.h"
#include "platform/Node.h"
#include "platform/PointerHandler.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

namespace {

// Writes "<name>:<event>" for every pointer event it hears.
struct Recorder : gc::Component, gc::PointerHandler {
    // Shared by the recorders of a test, so events of different widgets land in one list in the
    // order they came. The fixture must point it at a list before a pointer event arrives, as Note
    // writes through it unchecked.
    static inline std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(node()->Name() + ":" + what); }
    void OnPointerDown(const gc::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const gc::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const gc::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const gc::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const gc::PointerEventData&) override { Note("exit"); }
};

// Joins the recorders' log with a count of world touches, so a test can tell a touch taken by a
// widget from one that passed through.
class UiEventTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Recorder::log = &events_;
        touches_ = gc::Gestures::Subscribe(gc::GestureEvent::TouchStart, [this](const gc::Gesture&) { ++worldTouches_; });
    }
    void TearDown() override {
        // The log lives in this fixture, so the static pointer is cleared before it would outlive
        // the list.
        Recorder::log = nullptr;
        TestWorld::TearDown();
    }

    static gc::Node* MakeCanvas(const char* name, int order) {
        gc::Node* n = gc::Node::Create(name);
        n->Add<gc::Canvas>()->SetSortOrder(order);
        return n;
    }
    // A 400 × 400 widget centred at `centre` (reference frame) that records its events.
    static gc::Node* Widget(gc::Node* parent, const char* name, gc::Vec2 centre) {
        gc::Node* n = gc::Node::Create(name, parent);
        auto* rt = n->Add<gc::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({400, 400});
        // Anchors at (0, 0) put the origin at the bottom left with y up, while the given centre
        // has y down, so y is flipped against the reference height.
        rt->SetAnchoredPosition({centre.x, gc::Canvas::kReferenceHeight - centre.y});
        // The image is what the ray cast hits, and the recorder hears the event. LayoutParts and
        // button tests reuse this pair and change its components.
        n->Add<gc::Image>();
        n->Add<Recorder>();
        return n;
    }
    // Down and up go in separate frames, as a real tap does. Both are at one point, so the widget
    // pressed is also the one released and a click follows.
    void Tap(gc::Vec2 at) {
        gc::Input::Push({gc::PointerEvent::Type::Down, at});
        Frames(1);
        gc::Input::Push({gc::PointerEvent::Type::Up, at});
        Frames(1);
    }
    // Gives the names of the clicked widgets in order. The suffix \":click\" has 6 characters, so
    // \"Top:click\" becomes \"Top\".
    std::vector<std::string> Clicks() const {
        std::vector<std::string> out;
        for (const auto& e : events_)
            if (e.ends_with(":click")) out.push_back(e.substr(0, e.size() - 6));
        return out;
    }

    std::vector<std::string> events_;
    int worldTouches_ = 0;
    int touches_ = 0;
};

TEST_F(UiEventTest, TopmostLiveWidgetGetsTheTouch) {
    const gc::Vec2 at{540, 1170};
    gc::Node* low = MakeCanvas("Low", 0);
    gc::Node* high = MakeCanvas("High", 10);
    Widget(high, "Top", at);
    Widget(low, "Back", at);
    Widget(low, "Front", at);                             // later sibling: above Back
    // These three come after Front and would lie above it, but each is out for its own reason: the
    // graphic is off, the node is inactive, or the image does not take rays. The search has to
    // pass over them to Front.
    Widget(low, "Disabled", at)->Get<gc::Image>()->SetEnabled(false);
    Widget(low, "Hidden", at)->SetActive(false);
    Widget(low, "NoRaycast", at)->Get<gc::Image>()->SetRaycastTarget(false);

    // The canvas of the higher sort order wins although it came first.
    Tap(at);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Top"});

    // Without it, the last live sibling that catches the pointer wins.
    high->SetActive(false);
    // Drops the events of the first tap, so that the counts below belong to the second alone.
    events_.clear();
    Tap(at);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Front"});
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "Front:down"), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "Front:up"), 1);
    EXPECT_EQ(worldTouches_, 0) << "a touch on a widget must not reach the world's gestures";

    // Away from every widget the touch goes to the world.
    Tap({100, 100});
    // The point is outside the widgets, which reach from 340 to 740 in x. The count going from 0
    // to 1 also proves that the subscription works, so the 0 above was no accident.
    EXPECT_EQ(worldTouches_, 1);
}

TEST_F(UiEventTest, ReleaseElsewhereIsNoClickAndHoverEntersAndExits) {
    gc::Node* canvas = MakeCanvas("Canvas", 0);
    Widget(canvas, "A", {300, 600});
    Widget(canvas, "B", {800, 1600});
    // The four events are queued for a single frame and must still be handled one by one in order;
    // looking just at the last position would lose A's events.
    gc::Input::Push({gc::PointerEvent::Type::Move, {300, 600}});
    gc::Input::Push({gc::PointerEvent::Type::Down, {300, 600}});
    gc::Input::Push({gc::PointerEvent::Type::Move, {800, 1600}});
    gc::Input::Push({gc::PointerEvent::Type::Up, {800, 1600}});
    Frames(1);
    // The release goes to A, which took the press, although the pointer is over B by then. Neither
    // gets a click, as press and release were on different widgets.
    EXPECT_EQ(events_, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(UiEventTest, ButtonClicksOnlyWhileInteractableAndStillCoversWhatIsBelow) {
    const gc::Vec2 at{540, 1170};
    gc::Node* canvas = MakeCanvas("Canvas", 0);
    Widget(canvas, "Below", at);
    gc::Node* b = Widget(canvas, "Button", at);
    // Without its recorder the button adds nothing to the log, so a click found there could come
    // only from the widget below.
    b->Get<Recorder>()->Destroy();
    auto* button = b->Add<gc::Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Frames(1);
    Tap(at);
    EXPECT_EQ(clicks, 1);
    // A disabled button ignores the click but still takes the touch, so neither the widget below
    // nor the world gets it.
    button->SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Clicks().empty()) << "a disabled button still covers the widget under it";
    EXPECT_EQ(worldTouches_, 0);
}

TEST_F(UiEventTest, DriverFindsClicksAndTapsUiNodesThroughTheSamePath) {
    gc::Node* canvas = MakeCanvas("Canvas", 0);
    gc::Node* b = Widget(canvas, "Btn", {200, 2000});
    auto* button = b->Add<gc::Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    // The driver steps frames through this callback, which lets its commands wait for queued input
    // to be handled before they answer.
    Driver driver([this] { Frames(1); });

    const auto node = nlohmann::json::parse(driver.Handle(R"({"cmd":"node","path":"Canvas/Btn"})"));
    ASSERT_TRUE(node["ok"]) << node;
    EXPECT_NEAR(node["screen"][0].get<float>(), 200, 0.01);
    EXPECT_NEAR(node["screen"][1].get<float>(), 2000, 0.01);

    EXPECT_TRUE(nlohmann::json::parse(driver.Handle(R"({"cmd":"tap","path":"Canvas/Btn"})"))["ok"]);
    EXPECT_EQ(clicks, 1);
    // The recorder hears pointer events and not the button's listener, so its entry shows that the
    // tap was real input. It is checked before the click command, whose effect is measured by the
    // listener alone.
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Btn"}) << "the tap went through the pointer events";
    EXPECT_TRUE(nlohmann::json::parse(driver.Handle(R"({"cmd":"click","path":"Canvas/Btn"})"))["ok"]);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventTest, RectLayoutFollowsAnchorsPivotAndScreenHeight) {
    gc::Node* canvas = MakeCanvas("Canvas", 0);
    gc::Node* bar = gc::Node::Create("Bar", canvas);
    auto* rt = bar->Add<gc::RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1}); // stretched along the top
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({-80, 200});
    rt->SetAnchoredPosition({0, -60});
    // Stretched over 1080 units, a size of -80 leaves 1000, from x = 40 to 1040. The pivot is on
    // the top edge and sits 60 below the top, so the bar covers y = 60 to 260.
    const gc::RectLayout l = rt->Layout();
    EXPECT_NEAR(l.Corner(0, 1).x, 40, 0.01);     // top left, reference frame (y down)
    EXPECT_NEAR(l.Corner(0, 1).y, 60, 0.01);
    EXPECT_NEAR(l.Corner(1, 0).x, 1040, 0.01);   // bottom right
    EXPECT_NEAR(l.Corner(1, 0).y, 260, 0.01);
    // A canvas scaled by 0.5 lays out twice the units on the same screen.
    canvas->Get<gc::Canvas>()->SetScaleFactor(0.5f);
    // The bottom edge is still 260 units below the top, which at scale 0.5 is 130 on the screen.
    EXPECT_NEAR(rt->Layout().Corner(1, 0).y, 130, 0.01);
}

// The walks find a node's layout classes, graphics and ray caster by the components' marks instead of casting:
// they must find what a cast finds, also for components added without a mark (of a class not
// known) and past one being destroyed.
TEST_F(UiEventTest, LayoutPartsGraphicsAndRayCastersAreWhatACastFinds) {
    gc::Node* canvas = MakeCanvas("Canvas", 0);
    // The destroyed ray caster stays ahead of the live one, so a lookup that stops at the first
    // mark would return the dying component or none.
    canvas->Add<gc::GraphicRaycaster>()->Destroy();
    canvas->Add<gc::GraphicRaycaster>();
    gc::Node* plain = gc::Node::Create("Plain", canvas);
    plain->Add<gc::Button>();
    gc::Node* widget = Widget(canvas, "Widget", {300, 300});
    widget->Add<gc::RectMask>();
    gc::Node* unmarked = gc::Node::Create("Unmarked", canvas);
    unmarked->Add<Recorder>();
    // AddComponent with a ready-made object is the way a component arrives without its mark. The
    // lookup must then fall back on what a cast would find.
    unmarked->AddComponent(std::make_unique<gc::Image>(), "Image");
    unmarked->AddComponent(std::make_unique<gc::RectTransform>(), "RectTransform");
    unmarked->AddComponent(std::make_unique<gc::Canvas>(), "Canvas");
    unmarked->AddComponent(std::make_unique<gc::GraphicRaycaster>(), "GraphicRaycaster");
    gc::Node* replaced = gc::Node::Create("Replaced", canvas);
    replaced->Add<gc::RectTransform>()->Destroy();
    replaced->Add<gc::RectMask>()->Destroy();
    auto* live = replaced->Add<gc::RectTransform>();
    auto* liveMask = replaced->Add<gc::RectMask>();

    for (const gc::Node* n : {canvas, plain, widget, unmarked, replaced}) {
        SCOPED_TRACE(n->Name());
        const gc::LayoutParts parts = gc::LayoutParts::Of(*n);
        EXPECT_EQ(parts.rect, n->Get<gc::RectTransform>());
        EXPECT_EQ(parts.canvas, n->Get<gc::Canvas>());
        EXPECT_EQ(parts.mask, n->Get<gc::RectMask>());
        EXPECT_EQ(gc::GraphicRaycaster::Of(*n), n->Get<gc::GraphicRaycaster>());
        // Runs over every component, graphic or not: for a Recorder or a RectTransform both sides
        // have to be null.
        for (std::size_t i = 0; i < n->ComponentCount(); ++i)
            EXPECT_EQ(gc::Graphic::Of(n->ComponentAt(i)), dynamic_cast<const gc::Graphic*>(n->ComponentAt(i)));
    }
    // The comparisons above also hold when both sides are null, so these lines make sure that
    // something was really found.
    EXPECT_NE(gc::LayoutParts::Of(*unmarked).canvas, nullptr);
    EXPECT_NE(gc::GraphicRaycaster::Of(*unmarked), nullptr);
    EXPECT_NE(gc::GraphicRaycaster::Of(*canvas), nullptr);
    EXPECT_EQ(gc::LayoutParts::Of(*replaced).rect, live);
    EXPECT_EQ(gc::LayoutParts::Of(*replaced).mask, liveMask);
}

// An unturned layout skips the trigonometry: it must be the library's rotation bit for bit,
// the sign of a zero angle included.
TEST_F(UiEventTest, UnturnedRotationIsTheLibrarysToTheBit) {
    for (const float degrees : {0.0f, -0.0f}) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const gc::Affine2 m = gc::Affine2::Rotate(degrees);
        // The order is a, b, c, d. For -0° the sine is -0, so b is -0 and c is +0, the reverse of
        // the signs for +0°.
        const float expected[] = {std::cos(r), std::sin(r), -std::sin(r), std::cos(r)};
        const float got[] = {m.a, m.b, m.c, m.d};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(got[i], expected[i]) << "entry " << i << " of " << degrees;
            // The equality above treats 0 and -0 as the same, so the sign is compared on its own.
            EXPECT_EQ(std::signbit(got[i]), std::signbit(expected[i])) << "entry " << i << " of " << degrees;
        }
    }
}

} // namespace
