#pragma once
// One input a run received, as a recording keeps it: a pointer event, typed text, a focus change,
// or one of the driver's requests that act on the game without pointer events (a click by path,
// the end of a video, a set or get of a key, a scene load). Replaying the same events at the
// same frames plays the same run.
#include "platform/Input.h"
#include "platform/TextInput.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class InputEvent {
public:
    enum class Kind { Down, Move, Up, Scroll, Text, Compose, Key, Focus, Click, Ad, Set, Get, Load };

    Kind kind = Kind::Down;
    gc::Vec2 position{}; // Down, Move, Up, Scroll
    gc::Vec2 delta{}; // Scroll
    std::string text; // Text, Compose; the key's name (Key); the path (Click), key (Set, Get) or scene (Load)
    bool flag = false; // Focus: gained; Ad: watched
    nlohmann::json value; // Set

    static InputEvent Pointer(const gc::PointerEvent& e);
    static InputEvent Keyboard(const gc::TextInput::Typed& t);
    static InputEvent Named(Kind kind, std::string text, nlohmann::json value = {});
    static InputEvent Flag(Kind kind, bool flag);

    // Does what the event did; an empty text, or why it could not (a click on a widget that is
    // hidden, gone or not interactable, no video showing: nothing was done then). A recording
    // of the run hears it just before it acts.
    std::string Apply() const;

    // The event's fields in a recording's line ("in" names the kind).
    nlohmann::json ToJson() const;
    // The event of a recording's line, or nullopt with why on error (unknown kind, missing or
    // out-of-range fields).
    static std::optional<InputEvent> FromJson(const nlohmann::json& line, std::string& why);
};
