#pragma once
// Keyboard text for the input field that has the focus: typed and IME-committed text, the IME's
// composition in progress, and the editing keys. The window feeds it from SDL's text input
// events; the automation driver types through Type. The platform's text input (and so the
// IME and an on-screen keyboard) is on exactly while a field has the focus.
#include "platform/Ref.h"

#include <functional>
#include <string>

namespace gc {

class InputField;

class TextInput {
public:
    enum class Key { Backspace, Enter, Escape };

    static void Focus(InputField* field);
    // Drops the focus (of field only, when given).
    static void Blur(const InputField* field = nullptr);
    static InputField* Focused();

    // Committed text for the focused field; false when none has the focus.
    static bool Type(const std::string& utf8);
    // The IME's composition in progress (empty when it ends).
    static void Compose(const std::string& utf8);
    static void Press(Key key);

    // What Type, Compose and Press were given, in order, for a recording of the run.
    struct Typed {
        enum class Kind { Text, Composition, Key };
        Kind kind;
        std::string text; // Text and Composition
        Key key = Key::Enter; // Key
    };
    static void SetObserver(std::function<void(const Typed&)> observer) { observer_ = std::move(observer); }

    // The window's switch of the platform's text input.
    static void SetPlatformSwitch(std::function<void(bool on)> on) { switch_ = std::move(on); }
    static void Reset();

private:
    static inline Ref<InputField> focused_;
    static inline std::function<void(bool)> switch_;
    static inline std::function<void(const Typed&)> observer_;
};

} // namespace gc
