#pragma once
// A one-line text input. A click gives it the keyboard focus (TextInput); typed and IME text
// is checked before it is taken: broken UTF-8, control bytes (line breaks included) and emoji
// (which the game's font cannot draw) are left out, and text beyond the character limit is
// cut off, with OnLimit telling the limit so the screen can say it. The child text shows the
// entry and the IME's composition; the placeholder shows while both are empty.
//
// Template values: "text", "characterLimit" (characters; 0: none), "textPath" (child with the
// Text, default "Text"), "placeholderPath" (default "Placeholder"), "interactable".
#include "platform/Clickable.h"
#include "platform/Component.h"
#include "platform/PointerHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace gc {

class InputField : public Component, public Clickable, public PointerHandler {
public:
    // What Insert did with a piece of text.
    struct Outcome {
        int taken = 0;   // characters added
        int dropped = 0; // broken bytes, control bytes and emoji left out
        bool cut = false; // the limit stopped the rest
    };

    const std::string& Text() const { return text_; }
    // Replaces the text (checked as typed text is; no limit message).
    void SetText(const std::string& utf8);
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit) { limit_ = limit < 0 ? 0 : limit; }
    int Length() const;
    bool IsFocused() const;
    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    Outcome Insert(const std::string& utf8);
    void DeleteLast();
    void SetComposition(const std::string& utf8);

    void OnValueChanged(std::function<void(const std::string&)> cb) { valueChanged_.push_back(std::move(cb)); }
    // Called with the limit when typed text was cut at it.
    void OnLimit(std::function<void(int limit)> cb) { limitHit_.push_back(std::move(cb)); }

    // The text as it may be kept: valid characters without control bytes or emoji.
    static std::u32string Clean(const std::string& utf8, int* dropped = nullptr);

    // Focus.
    void Click() override;
    void OnPointerClick(const PointerEventData&) override { Click(); }
    void OnFocusChange(bool focused);

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Changed();

    std::string text_;
    std::string composition_;
    int limit_ = 0;
    bool interactable_ = true;
    std::string textPath_ = "Text";
    std::string placeholderPath_ = "Placeholder";
    std::vector<std::function<void(const std::string&)>> valueChanged_;
    std::vector<std::function<void(int)>> limitHit_;
};

} // namespace gc
