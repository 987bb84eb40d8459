#pragma once
// The game's portrait window on SDL2: about 45 % of the 1080 × 2340 reference, resizable, the
// frame letterboxed into it. It draws with SDL's accelerated renderer, or the software one when
// there is none. Its mouse and touches become pointer events (Input) in the reference frame;
// quit and focus become callbacks.
#include <functional>
#include <memory>
#include <string>

namespace gc {

class RenderBackend;

class Window {
public:
    struct Events {
        std::function<void()> quit;
        std::function<void(bool gained)> focus;
    };

    // Opens the window; false with a message on failure.
    bool Open(const std::string& title, std::string* error);
    void Close();
    Window();
    ~Window();

    void PollEvents(const Events& events);
    // The backend that draws into the window (null while closed).
    RenderBackend* Backend() const;
    // Shows the frame drawn since the last call.
    void Present();
    bool IsOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gc
