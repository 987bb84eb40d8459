/*
 * Keeps a text field's entry as UTF-8 and edits it only at its end. Typed text passes through
 * Clean, then the limit, then Changed, which refreshes the labels and calls the listeners. IME
 * composition is held apart: it is shown after the entry but is not counted by the limit or
 * reported to listeners. Limits and deletions work on decoded characters, not bytes.
 */
#include "platform/InputField.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/TextInput.h"
#include "platform/TextLayout.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

namespace {

// Pictographs and their joiners and variation marks: the game's CJK font has none of them.
bool IsEmoji(char32_t ch) {
    return ch >= 0x10000 || (ch >= 0x2600 && ch <= 0x27BF) || (ch >= 0xFE00 && ch <= 0xFE0F) || ch == 0x200D ||
           ch == 0x20E3 || (ch >= 0x2B00 && ch <= 0x2BFF);
}

bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || ch == 0x2028 || ch == 0x2029; }

} // namespace

std::u32string InputField::Clean(const std::string& utf8, int* dropped) {
    std::u32string kept;
    int left = 0;
    for (const char32_t ch : TextLayout::Decode(utf8)) {
        if (ch == 0xFFFD || IsControl(ch) || IsEmoji(ch)) {
            ++left;
            continue;
        }
        kept.push_back(ch);
    }
    if (dropped) *dropped = left;
    return kept;
}

int InputField::Length() const { return static_cast<int>(TextLayout::Decode(text_).size()); }

bool InputField::IsFocused() const { return TextInput::Focused() == this; }

InputField::Outcome InputField::Insert(const std::string& utf8) {
    Outcome out;
    std::u32string add = Clean(utf8, &out.dropped);
    if (limit_ > 0) {
        // The limit may be set below the current length, so the room is held at 0. Limit 5 with
        // "abc" entered leaves room 2: inserting "xyz" adds "xy" and marks the cut.
        const int room = std::max(0, limit_ - Length());
        if (static_cast<int>(add.size()) > room) {
            add.resize(static_cast<std::size_t>(room));
            out.cut = true;
        }
    }
    out.taken = static_cast<int>(add.size());
    if (!add.empty()) {
        text_ += TextLayout::Encode(add);
        Changed();
    }
    // Fires even when nothing fitted; when something did, the value listeners have heard the new
    // text first.
    if (out.cut)
        for (const auto& cb : limitHit_) cb(limit_);
    return out;
}

void InputField::SetText(const std::string& utf8) {
    std::u32string clean = Clean(utf8);
    if (limit_ > 0 && static_cast<int>(clean.size()) > limit_) clean.resize(static_cast<std::size_t>(limit_));
    text_ = TextLayout::Encode(clean);
    Changed();
}

void InputField::DeleteLast() {
    // Decoding first removes a whole character; dropping one byte could leave broken UTF-8.
    std::u32string chars = TextLayout::Decode(text_);
    if (chars.empty()) return;
    chars.pop_back();
    text_ = TextLayout::Encode(chars);
    Changed();
}

void InputField::SetComposition(const std::string& utf8) {
    composition_ = TextLayout::Encode(Clean(utf8));
    Refresh();
}

void InputField::Changed() {
    Refresh();
    for (const auto& cb : valueChanged_) cb(text_);
}

void InputField::Refresh() {
    const std::string shown = text_ + composition_;
    if (Node* t = node()->Find(textPath_))
        if (auto* label = t->Get<gc::Text>()) label->SetText(shown);
    if (Node* p = node()->Find(placeholderPath_)) p->SetActive(shown.empty());
}

void InputField::Click() {
    if (interactable_) TextInput::Focus(this);
}

void InputField::OnFocusChange(bool focused) {
    // Unfinished IME text is discarded on losing focus, not added to the entry.
    if (!focused) composition_.clear();
    Refresh();
}

void InputField::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "text", text_);
    JsonFields::Read(fields, "characterLimit", limit_);
    JsonFields::Read(fields, "textPath", textPath_);
    JsonFields::Read(fields, "placeholderPath", placeholderPath_);
    JsonFields::Read(fields, "interactable", interactable_);
    SetCharacterLimit(limit_);
}

void InputField::Awake() {
    // Load stores the template text unchecked, so it is cleaned here; value listeners are not
    // called for it.
    text_ = TextLayout::Encode(Clean(text_));
    Refresh();
}

void InputField::OnDisable() { TextInput::Blur(this); }

// TextInput must not go on naming a destroyed field as the focused one.
void InputField::OnDestroy() { TextInput::Blur(this); }

} // namespace gc
