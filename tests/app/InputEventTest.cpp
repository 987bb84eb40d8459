/*
 * Checks both directions of the JSON form of an input: events made by the factory functions go to
 * text and back and are compared field by field, and malformed lines must yield no event but a
 * reason. It works on InputEvent directly, without starting the game.
 */
#include "app/InputEvent.h"

#include <gtest/gtest.h>

// Every kind of input reads back from its recording line as it was written, so a replay gives
// the game what the recorded run was given.
TEST(InputEvent, EveryKindReadsBackFromItsLine) {
    gc::PointerEvent scroll{gc::PointerEvent::Type::Scroll, {10.25f, 2000.5f}, {0, -1}};
    // 0.1f and 0.2f have no exact binary form, so the exact comparisons below also show that no
    // coordinate bits are lost on the way through decimal text.
    const InputEvent events[] = {
        InputEvent::Pointer({gc::PointerEvent::Type::Down, {1.5f, 2339.75f}}),
        InputEvent::Pointer({gc::PointerEvent::Type::Move, {0.1f, 0.2f}}),
        InputEvent::Pointer({gc::PointerEvent::Type::Up, {1079.0f, 3.0f}}),
        InputEvent::Pointer(scroll),
        InputEvent::Keyboard({gc::TextInput::Typed::Kind::Text, "齿轮 ok"}),
        InputEvent::Keyboard({gc::TextInput::Typed::Kind::Composition, "chi"}),
        InputEvent::Keyboard({gc::TextInput::Typed::Kind::Key, {}, gc::TextInput::Key::Backspace}),
        InputEvent::Flag(InputEvent::Kind::Focus, false),
        InputEvent::Named(InputEvent::Kind::Click, "UIRoot/LevelPanel/Root/Play"),
        InputEvent::Flag(InputEvent::Kind::Ad, true),
        InputEvent::Named(InputEvent::Kind::Set, "coin", 12345.5),
        InputEvent::Named(InputEvent::Kind::Get, "weapon.rank.Gear"),
        InputEvent::Named(InputEvent::Kind::Load, "MainScene"),
    };
    for (const InputEvent& e : events) {
        const auto line = e.ToJson();
        SCOPED_TRACE(line.dump());
        std::string why;
        // Dumping and parsing again takes the event through real text, as a recording file does;
        // handing the JSON value over directly would skip the formatting of numbers and strings.
        const auto back = InputEvent::FromJson(nlohmann::json::parse(line.dump()), why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(back->kind, e.kind);
        EXPECT_EQ(back->position.x, e.position.x);
        EXPECT_EQ(back->position.y, e.position.y);
        EXPECT_EQ(back->delta.y, e.delta.y);
        EXPECT_EQ(back->text, e.text);
        EXPECT_EQ(back->flag, e.flag);
        EXPECT_EQ(back->value, e.value);
    }
    // Event 6 is the key press, built with empty typed text: the key travels by name in the text
    // field.
    EXPECT_EQ(events[6].text, "Backspace");
}

// A line that is not an input of ours is refused with what is wrong with it.
TEST(InputEvent, ForeignLinesAreRefusedWithTheirReason) {
    // Shape and range are separate rules: [1,-1e9] is a proper pair of numbers and fails on its
    // range alone, while [1] fails on its shape.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"f":1})", "without its kind"},
        {R"({"in":"teleport"})", "unknown kind"},
        {R"({"in":"down","at":[1]})", "must be [x, y]"},
        {R"({"in":"move","at":[1,-1e9]})", "outside the screen's range"},
        {R"({"in":"scroll","at":[1,1]})", "\"by\" must be [x, y]"},
        {R"({"in":"focus","gained":"yes"})", "true or false"},
        {R"({"in":"click"})", "without its \"text\""},
        {R"({"in":"key","text":"Delete"})", "unknown key"},
        {R"({"in":"set","text":"coin"})", "without its \"value\""},
    };
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(text);
        std::string why;
        EXPECT_FALSE(InputEvent::FromJson(nlohmann::json::parse(text), why));
        EXPECT_NE(why.find(says), std::string::npos) << why;
    }
}
