/*
 * Turns platform input and driver requests into one event value that can be applied to the game,
 * written as JSON and read back. Apply dispatches on the kind, while ToJson and FromJson share one
 * table of kind names. Requests that act directly (click, ad, set, get, load) are noted with the
 * Recorder inside Apply before they act; for the other kinds Apply makes no note. FromJson checks
 * only the form of a line: whether the widget, video or scene it names is there comes out in
 * Apply.
 */
#include "app/InputEvent.h"

#include "app/Recorder.h"
#include "core/Enums.h"
#include "core/SceneControl.h"
#include "platform/Application.h"
#include "platform/AutomationKeys.h"
#include "platform/Clickable.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/TextInput.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/ADVideoPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using nlohmann::json;

namespace {

// Read in both directions: by KindName for writing, by FromJson for reading. A new kind needs a
// row here and a larger array size; without its row it is written as "?", which FromJson refuses.
constexpr std::array<std::pair<InputEvent::Kind, const char*>, 13> kKinds{{
    {InputEvent::Kind::Down, "down"}, {InputEvent::Kind::Move, "move"}, {InputEvent::Kind::Up, "up"},
    {InputEvent::Kind::Scroll, "scroll"}, {InputEvent::Kind::Text, "text"}, {InputEvent::Kind::Compose, "compose"},
    {InputEvent::Kind::Key, "key"}, {InputEvent::Kind::Focus, "focus"}, {InputEvent::Kind::Click, "click"},
    {InputEvent::Kind::Ad, "ad"}, {InputEvent::Kind::Set, "set"}, {InputEvent::Kind::Get, "get"},
    {InputEvent::Kind::Load, "load"},
}};

// The keys an event can carry by name: Keyboard turns a key into its name, Apply the name back
// into the key.
constexpr std::array<std::pair<gc::TextInput::Key, const char*>, 3> kKeys{{
    {gc::TextInput::Key::Backspace, "Backspace"}, {gc::TextInput::Key::Enter, "Enter"}, {gc::TextInput::Key::Escape, "Escape"},
}};

// Far beyond any point of the 1080 × 2340 frame a window or the driver produces, and any wheel.
constexpr double kMaxCoordinate = 1e6;
// Typed text, paths, keys and scene names are short; a line with more is not ours.
constexpr std::size_t kMaxText = 64 * 1024;

const char* KindName(InputEvent::Kind kind) {
    for (const auto& [k, name] : kKinds)
        if (k == kind) return name;
    return "?";
}

bool IsPointer(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::Down || kind == InputEvent::Kind::Move || kind == InputEvent::Kind::Up ||
           kind == InputEvent::Kind::Scroll;
}

bool ReadPair(const json& line, const char* key, gc::Vec2& out, std::string& why) {
    const auto it = line.find(key);
    if (it == line.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        why = std::string("\"") + key + "\" must be [x, y]";
        return false;
    }
    const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
    // The finite test is needed besides the limits: a comparison with NaN is false, so NaN would
    // pass them. 1e6 itself is accepted, and the narrowing to float comes only after this check.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate) {
        why = std::string("\"") + key + "\" lies outside the screen's range";
        return false;
    }
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// The widget a click by path presses, or why there is none to press.
std::string ClickableAt(const std::string& path, gc::Clickable*& out) {
    gc::Node* n = gc::Engine::Inst().Scenes().FindPath(path);
    if (!n) return "no node at \"" + path + "\"";
    if (!n->ActiveInHierarchy()) return "the widget at \"" + n->Path() + "\" is hidden";
    // The first Clickable on the node decides: if it is not interactable the search ends there,
    // even when another follows. Parents and children are not tried.
    for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
        if (auto* c = dynamic_cast<gc::Clickable*>(n->ComponentAt(i))) {
            if (!c->Interactable()) return "the widget at \"" + n->Path() + "\" is not interactable";
            out = c;
            return {};
        }
    }
    return "no clickable widget at \"" + n->Path() + "\"";
}

} // namespace

InputEvent InputEvent::Pointer(const gc::PointerEvent& e) {
    InputEvent out;
    switch (e.type) {
    case gc::PointerEvent::Type::Down: out.kind = Kind::Down; break;
    case gc::PointerEvent::Type::Move: out.kind = Kind::Move; break;
    case gc::PointerEvent::Type::Up: out.kind = Kind::Up; break;
    case gc::PointerEvent::Type::Scroll: out.kind = Kind::Scroll; break;
    }
    out.position = e.position;
    out.delta = e.delta;
    return out;
}

InputEvent InputEvent::Keyboard(const gc::TextInput::Typed& t) {
    switch (t.kind) {
    case gc::TextInput::Typed::Kind::Text: return Named(Kind::Text, t.text);
    case gc::TextInput::Typed::Kind::Composition: return Named(Kind::Compose, t.text);
    case gc::TextInput::Typed::Kind::Key: break;
    }
    for (const auto& [key, name] : kKeys)
        if (key == t.key) return Named(Kind::Key, name);
    // A key outside the table gets an empty name, for which Apply presses nothing.
    return Named(Kind::Key, "");
}

InputEvent InputEvent::Named(Kind kind, std::string text, json value) {
    InputEvent out;
    out.kind = kind;
    out.text = std::move(text);
    out.value = std::move(value);
    return out;
}

InputEvent InputEvent::Flag(Kind kind, bool flag) {
    InputEvent out;
    out.kind = kind;
    out.flag = flag;
    return out;
}

std::string InputEvent::Apply() const {
    switch (kind) {
    case Kind::Down: gc::Input::Push({gc::PointerEvent::Type::Down, position}); return {};
    case Kind::Move: gc::Input::Push({gc::PointerEvent::Type::Move, position}); return {};
    case Kind::Up: gc::Input::Push({gc::PointerEvent::Type::Up, position}); return {};
    case Kind::Scroll: gc::Input::Push({gc::PointerEvent::Type::Scroll, position, delta}); return {};
    case Kind::Text: gc::TextInput::Type(text); return {};
    case Kind::Compose: gc::TextInput::Compose(text); return {};
    case Kind::Key:
        for (const auto& [key, name] : kKeys)
            if (text == name) gc::TextInput::Press(key);
        return {};
    case Kind::Focus: gc::Application::NotifyFocus(flag); return {};
    case Kind::Click: {
        gc::Clickable* widget = nullptr;
        // The lookup comes before the note, so a refused click is not noted. The note comes before
        // Click, so whatever the click sets off is noted after its cause.
        if (std::string error = ClickableAt(text, widget); !error.empty()) return error;
        Recorder::Note(*this);
        widget->Click();
        return {};
    }
    case Kind::Ad: {
        ADVideoPanel* video = UIRoot::Inst ? UIRoot::Inst->Get<ADVideoPanel>() : nullptr;
        if (!video) return "no video is showing";
        Recorder::Note(*this);
        video->Finish(flag);
        return {};
    }
    // Noted before the outcome is known, so a set that the key refuses is noted as well.
    case Kind::Set: Recorder::Note(*this); return gc::AutomationKeys::Set(text, value);
    // The value read is dropped and the result is empty whatever Get answers; what counts is the
    // note and that the read takes place.
    case Kind::Get: Recorder::Note(*this); gc::AutomationKeys::Get(text); return {};
    case Kind::Load: {
        SceneType type;
        // The name is settled before the note, so an unknown scene is neither noted nor loaded.
        if (text == SceneName(SceneType::ReadyScene)) type = SceneType::ReadyScene;
        else if (text == SceneName(SceneType::MainScene)) type = SceneType::MainScene;
        else return "unknown scene \"" + text + "\" (ReadyScene or MainScene)";
        Recorder::Note(*this);
        SceneControl::LoadScene(type, LevelType::Main, true, nullptr);
        return {};
    }
    }
    return "unknown event";
}

// Writes only the fields that belong to the kind: setting coin to 500 becomes
// {"in":"set","text":"coin","value":500}, a lost focus {"gained":false,"in":"focus"}.
json InputEvent::ToJson() const {
    json out{{"in", KindName(kind)}};
    if (IsPointer(kind)) out["at"] = {position.x, position.y};
    if (kind == Kind::Scroll) out["by"] = {delta.x, delta.y};
    if (kind == Kind::Focus) out["gained"] = flag;
    if (kind == Kind::Ad) out["watch"] = flag;
    if (!IsPointer(kind) && kind != Kind::Focus && kind != Kind::Ad) out["text"] = text;
    if (kind == Kind::Set) out["value"] = value;
    return out;
}

std::optional<InputEvent> InputEvent::FromJson(const json& line, std::string& why) {
    // On a line that is not a JSON object find returns end, so such a line is refused here with a
    // reason.
    const auto in = line.find("in");
    if (in == line.end() || !in->is_string()) {
        why = "an input without its kind (\"in\")";
        return std::nullopt;
    }
    InputEvent e;
    // The kind starts out as Down, itself a valid value, so only this flag tells a match from
    // none.
    bool known = false;
    for (const auto& [k, name] : kKinds)
        if (*in == name) e.kind = k, known = true;
    if (!known) {
        why = "an input of unknown kind " + in->dump();
        return std::nullopt;
    }
    if (IsPointer(e.kind) && !ReadPair(line, "at", e.position, why)) return std::nullopt;
    if (e.kind == Kind::Scroll && !ReadPair(line, "by", e.delta, why)) return std::nullopt;
    if (e.kind == Kind::Focus || e.kind == Kind::Ad) {
        const char* key = e.kind == Kind::Focus ? "gained" : "watch";
        const auto it = line.find(key);
        if (it == line.end() || !it->is_boolean()) {
            why = "a " + in->dump() + " input without true or false \"" + key + "\"";
            return std::nullopt;
        }
        e.flag = it->get<bool>();
    } else if (!IsPointer(e.kind)) {
        // The size is taken through a reference, so an oversized text is refused before it is
        // copied. It counts bytes: 65536 pass, 65537 do not.
        const auto it = line.find("text");
        if (it == line.end() || !it->is_string() || it->get_ref<const std::string&>().size() > kMaxText) {
            why = "a " + in->dump() + " input without its \"text\" (at most 64 KiB)";
            return std::nullopt;
        }
        e.text = it->get<std::string>();
        // Checked here because Apply passes over an unknown key name without an error.
        if (e.kind == Kind::Key && std::none_of(kKeys.begin(), kKeys.end(), [&](const auto& k) { return e.text == k.second; })) {
            why = "a \"key\" input of unknown key \"" + e.text + "\"";
            return std::nullopt;
        }
    }
    if (e.kind == Kind::Set) {
        const auto it = line.find("value");
        // Only its presence is required: a JSON null counts as a value, and judging it is left to
        // AutomationKeys::Set.
        if (it == line.end()) {
            why = "a \"set\" input without its \"value\"";
            return std::nullopt;
        }
        e.value = *it;
    }
    return e;
}
