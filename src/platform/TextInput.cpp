/*
 * Passes text, compositions and editing keys to the one focused field, after showing them to the
 * observer whether or not a field has the focus. Focus changes run through Focus, which also works
 * the platform switch; Reset alone goes round it.
 */
#include "platform/TextInput.h"

#include "platform/InputField.h"

namespace gc {

InputField* TextInput::Focused() { return focused_.Get(); }

void TextInput::Focus(InputField* field) {
    if (field == focused_.Get()) return;
    // The old field is told while Focused still names it, the new one once it is named.
    if (InputField* old = focused_.Get()) old->OnFocusChange(false);
    focused_ = field;
    if (field) field->OnFocusChange(true);
    if (switch_) switch_(field != nullptr);
}

void TextInput::Blur(const InputField* field) {
    if (!focused_ || (field && field != focused_.Get())) return;
    Focus(nullptr);
}

bool TextInput::Type(const std::string& utf8) {
    if (observer_) observer_({Typed::Kind::Text, utf8});
    InputField* field = focused_.Get();
    if (!field) return false;
    field->Insert(utf8);
    return true;
}

void TextInput::Compose(const std::string& utf8) {
    if (observer_) observer_({Typed::Kind::Composition, utf8});
    if (InputField* field = focused_.Get()) field->SetComposition(utf8);
}

void TextInput::Press(Key key) {
    if (observer_) observer_({Typed::Kind::Key, {}, key});
    InputField* field = focused_.Get();
    if (!field) return;
    switch (key) {
    case Key::Backspace: field->DeleteLast(); break;
    case Key::Enter:
    case Key::Escape: Blur(); break;
    }
}

void TextInput::Reset() {
    // The field is not told that it lost the focus.
    focused_.Reset();
    if (switch_) switch_(false);
}

} // namespace gc
