#pragma once
// The automation driver: one JSON request per line in, one JSON answer per line out
// ({"ok": true, ...} or {"ok": false, "error": "..."}). docs/driver.md lists the commands.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace gc {
class Node;
}

class Driver {
public:
    // runFrame advances the game by one frame (and draws it when there is a window).
    explicit Driver(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    // Handles one request line and returns the answer line (without the newline).
    std::string Handle(const std::string& line);
    // Handles one request already read (the bot's in-process requests) and returns its answer.
    nlohmann::json Request(const nlohmann::json& request);
    bool QuitRequested() const { return quit_; }
    // What the node command tells of a node: "active", "pos" and "screen".
    static nlohmann::json Describe(const gc::Node& n);

    // The longest single wait, so a mistaken request cannot hang a test for ever.
    static constexpr long long kMaxWaitFrames = 60LL * 60 * 30;
    // The longest a loaded scene may take to get ready for input (ten seconds of frames).
    static constexpr long long kMaxReadyFrames = 600;

private:
    nlohmann::json Dispatch(const nlohmann::json& request);
    nlohmann::json Wait(const nlohmann::json& request);
    nlohmann::json NodeInfo(const nlohmann::json& request);
    nlohmann::json Tap(const nlohmann::json& request);
    nlohmann::json Drag(const nlohmann::json& request);
    nlohmann::json Click(const nlohmann::json& request);
    nlohmann::json TypeText(const nlohmann::json& request);
    nlohmann::json Load(const nlohmann::json& request);
    nlohmann::json Ad(const nlohmann::json& request);
    nlohmann::json Record(const nlohmann::json& request);

    std::function<void()> runFrame_;
    bool quit_ = false;
};
