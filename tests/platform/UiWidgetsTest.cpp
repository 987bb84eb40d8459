/*
 * Builds small screens from JSON, runs them in a test world and checks what the player would see
 * or touch: ray cast hits, drawn vertices, scroll positions, toggle and slider values, button
 * looks. Input is queued by Press, MoveTo and Release and handled by the next Frames call, so each
 * step of a gesture needs a frame before its effect can be read. Expected points are worked out by
 * hand for a screen of 1080 × 2340 with y down, whose middle is (540, 1170), while positions in
 * the JSON have y up from their anchor.
 */
#include "TestWorld.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/FocusCover.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/LayoutGroup.h"
#include "platform/RectTransform.h"
#include "platform/RenderList.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "platform/UiPoints.h"
#include "platform/ToggleGroup.h"

#include <string>
#include <vector>

namespace {

using gc::Vec2;

class UiWidgets : public TestWorld {
protected:
    // A canvas covering the 1080 × 2340 screen at scale 1, holding the given children.
    gc::Node* Screen(const std::string& children) {
        // The argument is the inside of a JSON array: one or more objects parted by commas,
        // without the brackets.
        return BuildInScene(R"({"name": "Screen", "components": [{"type": "Canvas", "scaleFactor": 1}], "children": [)" +
                            children + "]}");
    }
    static Vec2 Centre(gc::Node* n) { return n->Get<gc::RectTransform>()->ScreenCenter(); }
    // This and the next two only queue an event. Frames must run before a widget reacts to it.
    void Press(Vec2 at) { gc::Input::Push({gc::PointerEvent::Type::Down, at}); }
    void Release(Vec2 at) { gc::Input::Push({gc::PointerEvent::Type::Up, at}); }
    void MoveTo(Vec2 at) { gc::Input::Push({gc::PointerEvent::Type::Move, at}); }
    // Keeps the order of the hits, so a test can compare the stacking as a plain list of names.
    static std::vector<std::string> Names(const std::vector<const gc::Graphic*>& hits) {
        std::vector<std::string> names;
        for (const gc::Graphic* g : hits) names.push_back(g->node()->Name());
        return names;
    }
};

// A masked viewport of 400 × 400 in the middle of the screen with a wider item inside it.
constexpr const char* kMasked = R"(
    {"name": "Back", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                    {"type": "Image"}]},
    {"name": "Viewport", "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "RectMask"},
                                        {"type": "Image", "color": "#20202080"}],
     "children": [{"name": "Item", "components": [{"type": "RectTransform", "size": [800, 100]}, {"type": "Image"}]}]})";

TEST_F(UiWidgets, TheRayCastFindsEveryWidgetUnderAPointTopmostFirstAndMasksCutIt) {
    Screen(kMasked);
    // All three lie under the middle of the screen. A child is above its parent and a later
    // sibling above an earlier one, which gives Item, Viewport, Back.
    EXPECT_EQ(Names(gc::EventSystem::RaycastAll({540, 1170})), (std::vector<std::string>{"Item", "Viewport", "Back"}));
    // Beyond the mask the item is neither hit nor drawn.
    EXPECT_EQ(Names(gc::EventSystem::RaycastAll({900, 1170})), (std::vector<std::string>{"Back"}));
    gc::RenderList list;
    gc::Canvas::EmitAll(list);
    // Starts with the range inside out, so the first vertex that passes the filter sets both ends.
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : list.Vertices())
        if (v.position.y > 1100 && v.position.y < 1240 && v.position.x > 100 && v.position.x < 980) {
            // The filter picks out the item, whose corners are at y = 1120 and 1220. The
            // viewport's corners at 970 and 1370 and those of the background at the screen's edges
            // fall outside it.
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
        }
    // Uncut, the 800-wide item would reach from 140 to 940. The mask leaves the 400 around the
    // middle, from 340 to 740.
    EXPECT_GE(minX, 340 - 0.01f);
    EXPECT_LE(maxX, 740 + 0.01f);
}

TEST_F(UiWidgets, ADragFromAButtonScrollsTheViewAroundItWithoutClickingIt) {
    gc::Node* root = Screen(R"(
        {"name": "Scroll", "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "Image"},
                                          {"type": "ScrollRect"}],
         "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                                          "anchorMax": [1, 1], "size": [0, 0]}, {"type": "RectMask"}],
           "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
                                                           "anchorMax": [0, 1], "pivot": [0, 1], "size": [400, 1000]}],
             "children": [{"name": "Btn", "pos": [200, -100],
                           "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                                           "size": [300, 100]}, {"type": "Image"}, {"type": "Button"}]}]}]}]})");
    auto* scroll = root->Find("Scroll")->Get<gc::ScrollRect>();
    gc::Node* content = root->Find("Scroll/Viewport/Content");
    int clicks = 0;
    root->Find("Scroll/Viewport/Content/Btn")->Get<gc::Button>()->AddListener([&] { ++clicks; });
    // 1 is the top of the content and 0 its end.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

    const Vec2 start = Centre(root->Find("Scroll/Viewport/Content/Btn"));
    Press(start);
    Frames(1);
    // The drag is spread over six frames so that the scroll view sees it grow from the press.
    // Screen y runs down, so -50 a step is a drag upward.
    for (int i = 1; i <= 6; ++i) {
        MoveTo(start + Vec2{0, -50.0f * static_cast<float>(i)});
        Frames(1);
    }
    Release(start + Vec2{0, -300});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 300); // dragged up by 300: the content follows
    // The content is 1000 high in a view of 400, which leaves 600 to scroll; after 300 the
    // position is 1 - 300 / 600 = 0.5.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);

    // The wheel: a notch toward the user scrolls down; the content stops at its end.
    gc::Input::Push({gc::PointerEvent::Type::Scroll, Centre(root->Find("Scroll")), {0, -10}});
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    // Takes the content back to the top, which also brings the button back to where the last part
    // of the test taps it.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 0);

    // A tap without a drag still clicks the button.
    Press(Centre(root->Find("Scroll/Viewport/Content/Btn")));
    Frames(1);
    Release(Centre(root->Find("Scroll/Viewport/Content/Btn")));
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgets, LayoutGroupsPlaceTheirChildren) {
    struct Case {
        const char* kind;
        const char* extra;
        std::vector<Vec2> centres; // of the three children, on the screen
    };
    // A 600 × 400 group in the middle: its top left is at (240, 970) on the screen.
    const Case cases[] = {
        {"Horizontal", R"("spacing": [20, 0], "padding": [10, 0, 10, 0])", {{310, 1040}, {450, 1040}, {590, 1040}}},
        {"Vertical", R"("spacing": [0, 10])", {{300, 1030}, {300, 1160}, {300, 1290}}},
        {"Grid", R"("cellSize": [200, 100], "constraintCount": 2, "childAlignment": "UpperCenter")",
         {{440, 1020}, {640, 1020}, {440, 1120}}},
    };
    for (const Case& c : cases) {
        // The three children are alike, so the differences between the expected centres come from
        // the group alone.
        const std::string child = R"({"name": "C", "components": [{"type": "RectTransform", "size": [120, 120]}]})";
        gc::Node* root = Screen(std::string(R"({"name": "Group", "components": [{"type": "RectTransform", "size": [600, 400]},
            {"type": "LayoutGroup", "kind": ")") + c.kind + "\", " + c.extra + "}], \"children\": [" + child + "," +
                                child + "," + child + "]}");
        // Places the children at once, so the positions can be read without running a frame.
        root->Find("Group")->Get<gc::LayoutGroup>()->Rebuild();
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec2 at = Centre(root->Find("Group")->Child(i));
            EXPECT_NEAR(at.x, c.centres[i].x, 0.01) << c.kind << " child " << i;
            EXPECT_NEAR(at.y, c.centres[i].y, 0.01) << c.kind << " child " << i;
        }
        // The next case builds a screen of the same name, so this one is removed and a frame is
        // run before it.
        root->Destroy();
        Frames(1);
    }
}

TEST_F(UiWidgets, AToggleGroupKeepsOneOnAndASliderFollowsThePointer) {
    const std::string toggle = R"({"name": "T", "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "Image"}, {"type": "Toggle"}], "children": [{"name": "Checkmark", "components": [{"type": "Image"}]}]})";
    gc::Node* root = Screen(R"({"name": "Tabs", "components": [{"type": "ToggleGroup"}], "children": [)" + toggle +
                            "," + toggle + R"(]},
        {"name": "Bar", "components": [{"type": "RectTransform", "size": [800, 60]}, {"type": "Image"},
                                       {"type": "Slider", "minValue": 0, "maxValue": 10}],
         "children": [{"name": "Fill Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                                          "anchorMax": [1, 1], "size": [0, 0]}],
           "children": [{"name": "Fill", "components": [{"type": "RectTransform", "size": [0, 0]}]}]}]})");
    auto* a = root->Find("Tabs")->Child(0)->Get<gc::Toggle>();
    auto* b = root->Find("Tabs")->Child(1)->Get<gc::Toggle>();
    std::vector<bool> heard;
    a->AddListener([&](bool on) { heard.push_back(on); });
    a->Click();
    // Turning b on makes the group turn a off, and a's listener hears that as well, though a
    // itself was not clicked the second time.
    b->Click();
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    b->Click(); // the group keeps one on
    EXPECT_TRUE(b->IsOn());
    // The child named Checkmark shows the state of its toggle, so it must be hidden again once a
    // is off.
    EXPECT_FALSE(root->Find("Tabs")->Child(0)->Find("Checkmark")->ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    auto* slider = root->Find("Bar")->Get<gc::Slider>();
    Press({140 + 200, 1170}); // a quarter along the 800-wide bar from x = 140
    Frames(1);
    // The press alone sets the value, before the pointer has moved: 200 of 800 is a quarter of the
    // range 0 to 10.
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    // The drag passes through a point in between and ends at 740, which is (740 - 140) / 800 =
    // 0.75 of the bar.
    for (float x : {500.0f, 740.0f}) {
        MoveTo({x, 1170});
        Frames(1);
    }
    Release({740, 1170});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // The fill is drawn by moving its right anchor to the slider's share of the range, so it needs
    // no width of its own.
    EXPECT_FLOAT_EQ(root->Find("Bar/Fill Area/Fill")->Get<gc::RectTransform>()->AnchorMax().x, 0.75f);
}

TEST_F(UiWidgets, AButtonShowsItsPressedAndDisabledLooks) {
    gc::Node* root = Screen(R"({"name": "B", "components": [{"type": "RectTransform", "size": [200, 100]},
        {"type": "Image", "color": "#ff8000"},
        {"type": "Button", "pressedColor": "#80808080", "disabledColor": "#ffffff", "disabledGrey": true}]})");
    Frames(1);
    auto* image = root->Find("B")->Get<gc::Image>();
    auto* button = root->Find("B")->Get<gc::Button>();
    Press(Centre(root->Find("B")));
    Frames(1);
    // 80 in hex is 128 / 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(image->GetColor().r, 0.5, 0.01);
    EXPECT_NEAR(image->GetColor().a, 0.5, 0.01);
    Release(Centre(root->Find("B")));
    Frames(1);
    // The colour is compared exactly: releasing must bring back the image's own colour unchanged,
    // with no trace of the pressed one.
    EXPECT_EQ(image->GetColor(), (gc::Color{1, 128 / 255.0f, 0, 1}));
    button->SetInteractable(false);
    // The grey look follows the setter directly, with no frame between, and goes away again when
    // the button is enabled.
    EXPECT_TRUE(image->Grey());
    button->SetInteractable(true);
    EXPECT_FALSE(image->Grey());
}

TEST_F(UiWidgets, ASlicedImageKeepsItsBordersAndStretchesItsMiddle) {
    gc::Node* root = Screen(R"({"name": "Frame", "components": [{"type": "RectTransform", "size": [600, 300]},
        {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "border": [40, 40, 40, 40]}]})");
    auto* image = root->Find("Frame")->Get<gc::Image>();
    // The checks below need the picture's size, so the test stops here if the sprite could not be
    // loaded.
    ASSERT_NE(image->GetSprite(), nullptr);
    gc::RenderList list;
    image->EmitUi(list, gc::Canvas::LayoutOf(*root->Find("Frame")));
    // A border on each side cuts the picture into 3 × 3 pieces, and each has four vertices of its
    // own.
    ASSERT_EQ(list.Vertices().size(), 9u * 4u);
    // The top-left piece: 40 × 40 on the screen, the picture's 40 × 40 corner.
    const auto& v = list.Vertices();
    // Vertex 0 of a piece is its top left, 1 the next along the top and 3 the one below it.
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 40, 0.01);
    EXPECT_NEAR(v[3].position.y - v[0].position.y, 40, 0.01);
    const float pw = 160;
    // The corner takes 40 of the picture's 160 pixels across, so its texture coordinate ends at
    // 0.25. Border pixels are thus shown at their own size.
    EXPECT_NEAR(v[1].uv.x, 40 / pw, 1e-4);
    // The middle piece stretches to 520 × 220.
    EXPECT_NEAR(v[4 * 4 + 1].position.x - v[4 * 4].position.x, 520, 0.01);
}

TEST_F(UiWidgets, AFrameAnimatorStepsThroughItsPicturesAndPointsConvertBothWays) {
    gc::Node* root = Screen(R"({"name": "Spin", "pos": [100, 50], "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "Image", "sprite": "UI/Icon/Coin"},
        {"type": "FrameAnimator", "fps": 10, "frames": ["UI/Icon/Coin", "UI/Icon/Diamond", "UI/Icon/FightCoin"]}]})");
    auto* image = root->Find("Spin")->Get<gc::Image>();
    std::vector<std::string> seen;
    // At 10 pictures a second each stays for 6 frames, so 24 frames bring four changes: through
    // the list, back to its first picture and on to the second.
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        // Notes a picture only when it differs from the last one noted, which turns 24 samples
        // into the list of changes.
        if (seen.empty() || seen.back() != image->SpritePath()) seen.push_back(image->SpritePath());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"UI/Icon/Coin", "UI/Icon/Diamond", "UI/Icon/FightCoin", "UI/Icon/Coin",
                                              "UI/Icon/Diamond"}));

    // The widget's centre is 100 right and 50 up of the screen's centre; its own space starts at its pivot.
    const gc::Node& spin = *root->Find("Spin");
    // The pivot is the centre here: 540 + 100 = 640 across, and 1170 - 50 = 1120 down, as 50 up in
    // the layout is less y on the screen.
    EXPECT_EQ(gc::UiPoints::LocalToScreen(spin, {0, 0}), (Vec2{640, 1120}));
    // The point is 50 right of the centre and 50 above it. Local y runs up, so both results are
    // +50.
    const Vec2 back = gc::UiPoints::ScreenToLocal(spin, {690, 1070});
    EXPECT_NEAR(back.x, 50, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
    EXPECT_EQ(gc::UiPoints::WorldToScreen({1, 1, 0}), (Vec2{640, 1070})) << "the default view: 100 pixels a unit";
}

// How dark the cover's triangles make a point: the summed alpha of those that hold it (points on
// the edge between two pieces would count twice; the cases keep off them).
float CoverAt(const gc::RenderList& list, Vec2 p) {
    // The sign tells on which side of the line from a to b the point c lies; 0 means on the line.
    const auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    float alpha = 0;
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const auto &a = v[static_cast<std::size_t>(idx[i])], &b = v[static_cast<std::size_t>(idx[i + 1])],
                   &c = v[static_cast<std::size_t>(idx[i + 2])];
        const float d1 = cross(a.position, b.position, p), d2 = cross(b.position, c.position, p),
                    d3 = cross(c.position, a.position, p);
        // The point is inside when it is on the same side of all three edges. Both signs are
        // accepted, so the winding of the triangles does not matter.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) alpha += a.color.a;
    }
    return alpha;
}

// The focus cover darkens the whole screen but its round hole, whose radius and centre are its
// material values; the hole follows "_Center" (y up), and a hole larger than the screen leaves
// nothing to darken.
TEST_F(UiWidgets, TheFocusCoverDarkensAllButItsHole) {
    gc::Node* screen = Screen(R"({"name": "Focus", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        {"type": "FocusCover", "color": [0, 0, 0, 0.6], "radius": 100, "feather": 0, "raycastTarget": false}]})");
    auto* cover = screen->Find("Focus")->Get<gc::FocusCover>();
    // Draws into a fresh list each time, so a case does not see the triangles of the one before
    // it.
    const auto drawn = [] {
        gc::RenderList list;
        gc::Canvas::EmitAll(list);
        return list;
    };
    struct Case {
        const char* name;
        float radius;
        Vec2 center; // canvas units from the screen's middle, y up
        Vec2 point;  // reference frame
        float alpha;
    };
    // The points near the edge are 94 and 104 from the middle, either side of radius 100. A centre
    // of (300, 800) has y up, so the hole lands at (540 + 300, 1170 - 800) = (840, 370). For
    // radius 1000 the point is 510 from the middle, well within the hole.
    const Case cases[] = {
        {"the hole's middle", 100, {0, 0}, {540, 1170}, 0},
        {"just inside its edge", 100, {0, 0}, {634, 1166}, 0},
        {"just outside it", 100, {0, 0}, {644, 1166}, 0.6f},
        {"a corner of the screen", 100, {0, 0}, {5, 40}, 0.6f},
        {"the hole moved up and right", 100, {300, 800}, {840, 370}, 0},
        {"where it was", 100, {300, 800}, {540, 1170}, 0.6f},
        {"a hole larger than the screen", 1000, {0, 0}, {30, 1170}, 0},
        {"a hole at the screen's edge", 100, {-540, 0}, {20, 1170}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one cover, so radius and centre are both set each time; a value left
        // over from the case before would move the hole.
        cover->SetFloat("_Silder", c.radius);
        cover->SetVector("_Center", c.center);
        EXPECT_NEAR(CoverAt(drawn(), c.point), c.alpha, 1e-4) << c.name;
    }
    // Reads back what the last case set, a radius of 100.
    EXPECT_EQ(cover->GetFloat("_Silder"), 100);
    EXPECT_EQ(cover->GetFloat("_Fade"), 0); // no such value: said once in the log, read as 0
    EXPECT_TRUE(Logged("focus cover has no material value \"_Fade\""));
}

} // namespace
