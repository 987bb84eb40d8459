/*
 * Drives a gc::InputField built from inline JSON, first by calling Insert directly and then
 * through gc::TextInput, which sends typed text, compositions and keys to the field that has the
 * focus. The tests check both the field's Text() and the string its child Text node shows, because
 * a composition is visible before it is typed. Field() builds a new field on each call, so no text
 * carries over from one case to the next.
 */
#include "TestWorld.h"
#include "platform/InputField.h"
#include "platform/Text.h"
#include "platform/TextInput.h"

#include <string>

namespace {

class InputFieldTest : public TestWorld {
protected:
    // The limit is pasted into the JSON as characterLimit. Zero means no limit: the seven
    // characters of the first table row are kept whole with it.
    gc::InputField* Field(int limit) {
        gc::Node* n = BuildInScene(R"({"name": "Field", "components": [{"type": "Canvas"}], "children": [
            {"name": "Input", "components": [{"type": "RectTransform", "size": [600, 100]}, {"type": "Image"},
                                             {"type": "InputField", "characterLimit": )" +
                                   std::to_string(limit) + R"(}],
             "children": [{"name": "Text", "components": [{"type": "Text"}]},
                          {"name": "Placeholder", "components": [{"type": "Text", "text": "请输入兑换码"}]}]}]})");
        return n->Find("Input")->Get<gc::InputField>();
    }
};

TEST_F(InputFieldTest, TakesTypedTextAndLeavesOutWhatCannotBeShown) {
    struct Case {
        const char* name;
        std::string typed;
        int limit;
        std::string kept;
        int dropped;
        bool cut;
    };
    // Characters past the limit set cut but do not count as dropped. The dropped count goes by
    // character where a sequence is complete: the emoji row loses 14 bytes but counts 4, and the
    // overlong pair counts as 1. Stray or unfinished bytes count singly, so the broken row also
    // gives 4. The control row is split before "c" because \x7f would otherwise take it as another
    // hex digit.
    const Case cases[] = {
        {"Chinese text", "兑换码ab12", 0, "兑换码ab12", 0, false},
        {"over the limit: cut at it", "齿轮战车冲冲冲", 4, "齿轮战车", 0, true},
        {"control bytes and line breaks", std::string("a\x01\tb\n\x7f") + "c", 0, "abc", 4, false},
        {"broken UTF-8", std::string("ok\xff\xfe") + "\xe4\xb8" + "!", 0, "ok!", 4, false},
        {"a lone continuation byte and an overlong NUL", std::string("\x80x\xc0\x80"), 0, "x", 2, false},
        {"emoji and their joiners", "hi\xf0\x9f\x98\x80\xe2\x80\x8d\xe2\x9d\xa4\xef\xb8\x8f!", 0, "hi!", 4, false},
    };
    for (const Case& c : cases) {
        gc::InputField* field = Field(c.limit);
        // Zero stands for "not called", which works because the row that is cut has a limit above
        // zero.
        int limitSaid = 0;
        field->OnLimit([&](int limit) { limitSaid = limit; });
        const gc::InputField::Outcome out = field->Insert(c.typed);
        EXPECT_EQ(field->Text(), c.kept) << c.name;
        EXPECT_EQ(out.dropped, c.dropped) << c.name;
        EXPECT_EQ(out.cut, c.cut) << c.name;
        EXPECT_EQ(limitSaid, c.cut ? c.limit : 0) << c.name;
        EXPECT_EQ(field->node()->Find("Text")->Get<gc::Text>()->GetText(), c.kept) << c.name;
        field->node()->Parent()->Destroy();
        Frames(1);
    }
}

TEST_F(InputFieldTest, TypesOnlyIntoTheFocusedFieldAndShowsTheComposition) {
    gc::InputField* field = Field(6);
    EXPECT_FALSE(gc::TextInput::Type("x")) << "no field has the focus";
    field->Click();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(field->node()->Find("Placeholder")->ActiveSelf());
    gc::TextInput::Compose("chi");
    EXPECT_EQ(field->node()->Find("Text")->Get<gc::Text>()->GetText(), "chi");
    EXPECT_FALSE(field->node()->Find("Placeholder")->ActiveSelf());
    // An empty composition ends the preview before the real characters arrive.
    gc::TextInput::Compose("");
    gc::TextInput::Type("齿轮");
    gc::TextInput::Press(gc::TextInput::Key::Backspace);
    EXPECT_EQ(field->Text(), "齿") << "a backspace takes a whole character";
    gc::TextInput::Press(gc::TextInput::Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    field->node()->SetActive(false);
    EXPECT_EQ(gc::TextInput::Focused(), nullptr);
}

} // namespace
