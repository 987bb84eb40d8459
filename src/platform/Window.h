#pragma once
// The game's portrait window on SDL2. It turns SDL's quit and focus events into callbacks.
#include <functional>
#include <memory>
#include <string>

namespace gc {

class Window {
public:
    struct Events {
        std::function<void()> quit;
        std::function<void(bool gained)> focus;
    };

    // True when a display can be opened (SDL's video can start).
    static bool DisplayAvailable();
    // Opens a window of about 45 % of the 1080 × 2340 reference; false with a message on failure.
    bool Open(const std::string& title, std::string* error);
    void Close();
    Window();
    ~Window();

    void PollEvents(const Events& events);
    // Clears to the background and shows the frame.
    void Present();
    bool IsOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gc
