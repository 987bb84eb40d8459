/*
 * Turns lines of JSON into actions on the running game and answers each with JSON. Handle parses
 * the line, Request checks that a command is named, and Dispatch picks the handler; bad fields are
 * answered through Fail instead of an exception. The pointer, click, text, load and ad commands
 * advance the game themselves through runFrame_, so their input has been through at least one
 * frame when the answer is returned. The set and focus commands run no frame, so a caller that
 * needs one must send a wait after them. It is all synchronous: a wait of 100 frames returns after
 * those frames have run.
 */
#include "app/Driver.h"

#include "app/InputEvent.h"
#include "app/Recorder.h"
#include "platform/Application.h"
#include "platform/AutomationKeys.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Screenshot.h"
#include "platform/TextInput.h"
#include "platform/Time.h"
#include "platform/View.h"

#include <cmath>

using nlohmann::json;

namespace {

// The JSON library reads a braced list as an object when each element is a pair that starts with a
// string, so this gives {"ok": false, "error": ...}.
json Fail(const std::string& error) { return {{"ok", false}, {"error", error}}; }
json Ok() { return {{"ok", true}}; }

// Looks up the node whose path stands under key. On failure it returns null and fills error with
// text ready for Fail; on success error is left untouched, so callers test the pointer. The two
// failures read differently: a missing or non-text field, and a path that matches nothing.
gc::Node* FindNode(const json& request, const char* key, std::string& error) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_string()) {
        error = std::string("\"") + key + "\" must name a node path";
        return nullptr;
    }
    gc::Node* n = gc::Engine::Inst().Scenes().FindPath(it->get<std::string>());
    if (!n) error = "no node at \"" + it->get<std::string>() + "\"";
    return n;
}

// Where a node shows in the reference frame: a UI node's rectangle centre, else its world
// position through the camera.
gc::Vec2 ScreenPoint(const gc::Node& n) {
    if (const auto* rt = n.Get<gc::RectTransform>()) return rt->ScreenCenter();
    return gc::View::WorldToReference(n.Position());
}

// A point in the reference frame: [x, y] under pointKey, or the screen position of the node
// named under pathKey.
bool ReadPoint(const json& request, const char* pointKey, const char* pathKey, gc::Vec2& out, std::string& error) {
    // The point wins when both keys are given, and a malformed point is refused even if the path
    // key could have served. [10, 20] passes; [10], [10, 20, 30] and ["10", 20] do not.
    if (auto it = request.find(pointKey); it != request.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            error = std::string("\"") + pointKey + "\" must be [x, y]";
            return false;
        }
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }
    if (request.contains(pathKey)) {
        gc::Node* n = FindNode(request, pathKey, error);
        if (!n) return false;
        out = ScreenPoint(*n);
        return true;
    }
    error = std::string("give \"") + pointKey + "\" or \"" + pathKey + "\"";
    return false;
}

} // namespace

std::string Driver::Handle(const std::string& line) {
    // With exceptions turned off, bad text comes back as a discarded value, tested below, so a
    // broken line costs an error answer and not a throw.
    json request = json::parse(line, nullptr, false);
    json answer;
    if (request.is_discarded() || !request.is_object()) {
        answer = Fail("not a JSON object");
    } else {
        answer = Request(request);
    }
    // Indent -1 keeps the answer on a single line, as the line protocol needs. The replace handler
    // swaps invalid UTF-8, for example in a node name, for a replacement character; the default
    // handler would throw.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Driver::Request(const json& request) {
    // operator[] on a const object must not be given a missing key, hence contains before each
    // such access here and in the handlers. contains is also false for a value that is no object,
    // so in-process callers get this error too.
    if (!request.contains("cmd") || !request["cmd"].is_string()) return Fail("missing \"cmd\"");
    return Dispatch(request);
}

json Driver::Dispatch(const json& request) {
    // Needs "cmd" to be present and a string, which Request has checked; get would throw on
    // another type.
    const std::string cmd = request["cmd"].get<std::string>();
    if (cmd == "wait") return Wait(request);
    if (cmd == "node") return NodeInfo(request);
    if (cmd == "get") {
        if (!request.contains("key") || !request["key"].is_string()) return Fail("\"key\" must be a text");
        // Noted ahead of the lookup, so a read of an unknown key is passed to the recorder as
        // well.
        Recorder::Note(InputEvent::Named(InputEvent::Kind::Get, request["key"].get<std::string>()));
        auto value = gc::AutomationKeys::Get(request["key"].get<std::string>());
        // Only an empty optional means an unknown key. A known key with nothing to report holds a
        // JSON null and is answered as ok with a null value.
        if (!value) return Fail("unknown key \"" + request["key"].get<std::string>() + "\"");
        return {{"ok", true}, {"value", *value}};
    }
    if (cmd == "set") {
        if (!request.contains("key") || !request["key"].is_string()) return Fail("\"key\" must be a text");
        if (!request.contains("value")) return Fail("missing \"value\"");
        const std::string error =
            InputEvent::Named(InputEvent::Kind::Set, request["key"].get<std::string>(), request["value"]).Apply();
        return error.empty() ? Ok() : Fail(error);
    }
    if (cmd == "tap") return Tap(request);
    if (cmd == "drag") return Drag(request);
    if (cmd == "click") return Click(request);
    if (cmd == "text") return TypeText(request);
    if (cmd == "load") return Load(request);
    if (cmd == "ad") return Ad(request);
    if (cmd == "record") return Record(request);
    if (cmd == "focus") {
        if (!request.contains("gained") || !request["gained"].is_boolean()) return Fail("\"gained\" must be true or false");
        gc::Application::NotifyFocus(request["gained"].get<bool>());
        return Ok();
    }
    if (cmd == "screenshot") {
        if (!request.contains("file") || !request["file"].is_string()) return Fail("\"file\" must be a path");
        std::string error;
        if (!gc::Screenshot::Save(request["file"].get<std::string>(), &error)) return Fail(error);
        return Ok();
    }
    if (cmd == "quit") {
        // Only raises the flag that QuitRequested returns; the answer still goes back, and the
        // owner of the driver has to look at the flag. The waits below watch the application's own
        // quit request instead.
        quit_ = true;
        return Ok();
    }
    return Fail("unknown command \"" + cmd + "\"");
}

json Driver::Wait(const json& request) {
    if (auto f = request.find("frames"); f != request.end()) {
        // Whole numbers only: 2.0 is refused, while 0 is accepted, runs nothing and just reports
        // the current frame count.
        if (!f->is_number_integer() || f->get<long long>() < 0 || f->get<long long>() > kMaxWaitFrames)
            return Fail("\"frames\" must be a whole number from 0 to " + std::to_string(kMaxWaitFrames));
        // A quit request ends the loop early and is still answered as ok; the returned frame
        // number shows how far it got. The wait by seconds treats the same case as a failure.
        for (long long i = 0; i < f->get<long long>() && !gc::Application::QuitRequested(); ++i) runFrame_();
        return {{"ok", true}, {"frame", gc::Time::frameCount()}};
    }
    if (auto s = request.find("seconds"); s != request.end()) {
        if (!s->is_number() || s->get<double>() < 0) return Fail("\"seconds\" must be a number of 0 or more");
        // At time scale 0 game time would not reach the target, and the loop would run all the way
        // to its frame limit before failing.
        if (gc::Time::timeScale() <= 0) return Fail("game time is stopped (time scale 0)");
        const double target = gc::Time::time() + s->get<double>();
        long long frames = 0;
        // The small tolerance keeps rounding in the game time from costing an extra frame: a time
        // of 1.9999995 already counts as having reached 2.
        while (gc::Time::time() + 1e-6 < target) {
            // Counts before running, so up to kMaxWaitFrames (108000) frames run and the next pass
            // fails. This also bounds a wait during which the time scale drops to 0.
            if (++frames > kMaxWaitFrames || gc::Application::QuitRequested())
                return Fail("wait ended before the game time was reached");
            runFrame_();
        }
        return {{"ok", true}, {"frame", gc::Time::frameCount()}};
    }
    return Fail("wait takes \"frames\" or \"seconds\"");
}

json Driver::NodeInfo(const json& request) {
    std::string error;
    gc::Node* n = FindNode(request, "path", error);
    if (!n) return Fail(error);
    json answer = Describe(*n);
    answer["ok"] = true;
    return answer;
}

json Driver::Describe(const gc::Node& n) {
    const gc::Vec3 p = n.Position();
    const gc::Vec2 screen = ScreenPoint(n);
    // A list of two numbers becomes an array, so pos and screen are [x, y]; the world z is left
    // out.
    return {{"active", n.ActiveInHierarchy()}, {"pos", {p.x, p.y}}, {"screen", {screen.x, screen.y}}};
}

json Driver::Tap(const json& request) {
    gc::Vec2 at;
    const char* usage = "tap takes numbers \"x\" and \"y\", or a node \"path\"";
    // One coordinate is enough to choose this form, so a lone "x" is an error even when a "path"
    // is given too.
    if (request.contains("x") || request.contains("y")) {
        if (!request.contains("x") || !request.contains("y") || !request["x"].is_number() || !request["y"].is_number())
            return Fail(usage);
        at = {request["x"].get<float>(), request["y"].get<float>()};
    } else if (!request.contains("path")) {
        return Fail(usage);
    } else if (std::string error; gc::Node* n = FindNode(request, "path", error)) {
        at = ScreenPoint(*n);
    } else {
        // The string declared in the condition above is still in scope in this branch and holds
        // FindNode's message.
        return Fail(error);
    }
    // Press and release go into separate frames, so the game sees the pointer held for one frame.
    // Both use the point worked out before the first frame, even if the node moves in between.
    gc::Input::Push({gc::PointerEvent::Type::Down, at});
    runFrame_();
    gc::Input::Push({gc::PointerEvent::Type::Up, at});
    runFrame_();
    return Ok();
}

json Driver::Drag(const json& request) {
    gc::Vec2 from, to;
    std::string error;
    if (!ReadPoint(request, "from", "fromPath", from, error) || !ReadPoint(request, "to", "toPath", to, error))
        return Fail(error);
    double seconds = 0.5;
    if (auto s = request.find("seconds"); s != request.end()) {
        if (!s->is_number() || s->get<double>() < 0 || s->get<double>() > 60) return Fail("\"seconds\" must be 0 to 60");
        seconds = s->get<double>();
    }
    // One step per 1/60 second: the default 0.5 gives 30 moves, and with the press and release
    // frames the drag takes 32. At least one step keeps the division below valid when seconds is
    // 0.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    gc::Input::Push({gc::PointerEvent::Type::Down, from});
    runFrame_();
    for (int i = 1; i <= steps; ++i) {
        // Starts at 1/steps, since the press already stands at from, and ends at exactly 1, so the
        // last move arrives at the target before the release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        gc::Input::Push({gc::PointerEvent::Type::Move, from + (to - from) * t});
        runFrame_();
    }
    gc::Input::Push({gc::PointerEvent::Type::Up, to});
    runFrame_();
    return Ok();
}

json Driver::Click(const json& request) {
    std::string error;
    // Looked up here for the error text alone; the event below is given the path, not the node.
    gc::Node* n = FindNode(request, "path", error);
    if (!n) return Fail(error);
    error = InputEvent::Named(InputEvent::Kind::Click, request["path"].get<std::string>()).Apply();
    if (!error.empty()) return Fail(error);
    runFrame_();
    return Ok();
}

json Driver::TypeText(const json& request) {
    if (!request.contains("text") || !request["text"].is_string()) return Fail("\"text\" must be a text");
    gc::InputField* field = gc::TextInput::Focused();
    if (!field) return Fail("no input field has the focus (click one first)");
    // Noted only once a focused field is known, so a refused request leaves nothing with the
    // recorder.
    Recorder::Note(InputEvent::Named(InputEvent::Kind::Text, request["text"].get<std::string>()));
    const gc::InputField::Outcome out = field->Insert(request["text"].get<std::string>());
    runFrame_();
    return {{"ok", true}, {"value", field->Text()}, {"taken", out.taken}, {"dropped", out.dropped}, {"cut", out.cut},
            {"limit", field->CharacterLimit()}};
}

json Driver::Load(const json& request) {
    if (!request.contains("scene") || !request["scene"].is_string()) return Fail("\"scene\" must be a scene name");
    const std::string name = request["scene"].get<std::string>();
    if (std::string error = InputEvent::Named(InputEvent::Kind::Load, name).Apply(); !error.empty()) return Fail(error);
    runFrame_(); // the load completes at the end of this frame
    auto& scenes = gc::Engine::Inst().Scenes();
    if (scenes.ActiveScene().Name() != name) return Fail("scene \"" + name + "\" did not load");
    // Its components start in the next frame; a scene whose set-up takes frames holds its
    // readiness until it is done.
    long long frames = 0;
    // Runs at least one frame before asking Ready, so the new scene's components get the chance to
    // start and hold it back. A change of active scene also ends the loop, which is why the name
    // is compared again below.
    do {
        if (++frames > kMaxReadyFrames || gc::Application::QuitRequested())
            return Fail("scene \"" + name + "\" loaded but was not ready for input within " +
                        std::to_string(kMaxReadyFrames) + " frames");
        runFrame_();
    } while (!scenes.ActiveScene().Ready() && scenes.ActiveScene().Name() == name);
    if (scenes.ActiveScene().Name() != name) return Fail("scene \"" + name + "\" was left while it got ready");
    return {{"ok", true}, {"scene", name}};
}

json Driver::Ad(const json& request) {
    if (!request.contains("watch") || !request["watch"].is_boolean()) return Fail("\"watch\" must be true or false");
    if (std::string error = InputEvent::Flag(InputEvent::Kind::Ad, request["watch"].get<bool>()).Apply(); !error.empty())
        return Fail(error);
    runFrame_();
    return Ok();
}

json Driver::Record(const json& request) {
    std::string error;
    if (request.contains("stop")) {
        // Compares with the JSON value true, so false, 1 and "true" are all refused. When "stop"
        // is present, "file" is not looked at.
        if (request["stop"] != true) return Fail("\"stop\" must be true");
        if (!Recorder::Stop(error)) return Fail(error);
        return {{"ok", true}, {"frame", gc::Time::frameCount()}, {"checkpoints", Recorder::Checkpoints()}};
    }
    if (!request.contains("file") || !request["file"].is_string()) return Fail("record takes a \"file\" or \"stop\": true");
    if (!Recorder::Start(request["file"].get<std::string>(), error)) return Fail(error);
    return {{"ok", true}, {"frame", gc::Time::frameCount()}};
}
