/*
 * Runs the SDL window from opening to closing and turns its event queue into pointer, text, quit
 * and focus calls. Open builds window, renderer and backend in that order, and Close takes them
 * down in reverse. Both mouse and touch positions go through Impl::ToReference before they reach
 * Input, so the rest of the game sees one coordinate frame. The Impl pointer doubles as the open
 * flag: without it pointer events are dropped and Present does nothing.
 */
#include "platform/Window.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SdlRenderBackend.h"
#include "platform/TextInput.h"

#include <SDL.h>

namespace gc {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    // Meaningful only while fingerDown is true.
    SDL_FingerID finger = 0;
    bool fingerDown = false;

    // A point in window coordinates → the reference frame, through the letterbox.
    Vec2 ToReference(float wx, float wy) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // Window units and output pixels differ on high-density displays: in a window 486 wide
        // with 972 output pixels, x = 100 becomes 200 before the offset and scale are undone.
        // Nothing is clamped, so a point on the letterbox bars lands outside the reference frame.
        const float px = wx * static_cast<float>(ow) / static_cast<float>(ww > 0 ? ww : 1);
        const float py = wy * static_cast<float>(oh) / static_cast<float>(wh > 0 ? wh : 1);
        const SdlRenderBackend::Placement p = backend->CurrentPlacement();
        return {(px - p.offset.x) / p.scale, (py - p.offset.y) / p.scale};
    }
};

bool Window::Open(const std::string& title, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start the display: ") + SDL_GetError();
        return false;
    }
    // From here a non-null impl_ means the SDL subsystems are running, which is what lets Close
    // pair its quit with this start.
    impl_ = std::make_unique<Impl>();
    // Whole-number arithmetic gives 486 × 1053.
    constexpr int kWidth = 1080 * 45 / 100, kHeight = 2340 * 45 / 100;
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        // The SDL error is copied before Close, whose own SDL calls could replace it.
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        Close();
        return false;
    }
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl_->renderer) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        // The fallback does not ask for vsync, so Present may not wait for the display there.
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl_->renderer) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    impl_->backend = std::make_unique<SdlRenderBackend>(impl_->renderer);
    // Text input (and the IME) runs only while an input field has the focus.
    SDL_StopTextInput();
    // The lambda captures nothing, so it holds no pointer to this window.
    TextInput::SetPlatformSwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
    return true;
}

void Window::Close() {
    // Makes a second Close harmless, including the destructor's after an explicit one.
    if (!impl_) return;
    TextInput::SetPlatformSwitch(nullptr);
    impl_->backend.reset(); // its textures belong to the renderer
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Constructor and destructor are defined here because unique_ptr needs the complete Impl to delete
// it.
Window::Window() = default;
Window::~Window() { Close(); }

bool Window::IsOpen() const { return impl_ && impl_->window; }

// The window keeps ownership; the pointer dangles after Close.
RenderBackend* Window::Backend() const { return impl_ ? impl_->backend.get() : nullptr; }

// Drains the whole queue in arrival order, calling handlers as it goes. Quit, focus and keyboard
// events need no impl_ and are passed on even while the window is closed.
void Window::PollEvents(const Events& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            if (events.quit) events.quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && events.focus) events.focus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && events.focus) events.focus(false);
            break;
        // The mouse; touches arrive as finger events, so the mouse copies SDL makes of them are skipped.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!impl_ || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::Push({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                         impl_->ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (!impl_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::Push({PointerEvent::Type::Move,
                         impl_->ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            break;
        case SDL_MOUSEWHEEL: {
            if (!impl_ || e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            // The position is the mouse's latest known one, not one stored with the wheel event.
            SDL_GetMouseState(&mx, &my);
            // SDL reports reversed values for a flipped wheel, so y = -1 is turned back into 1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Push({PointerEvent::Type::Scroll,
                         impl_->ToReference(static_cast<float>(mx), static_cast<float>(my)),
                         {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)}});
            break;
        }
        // Keyboard text for the focused input field: committed text, the IME's composition,
        // and the editing keys.
        case SDL_TEXTINPUT:
            TextInput::Type(e.text.text);
            break;
        case SDL_TEXTEDITING:
            TextInput::Compose(e.edit.text);
            break;
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held, so holding Backspace keeps deleting
            // through repeated presses.
            if (e.key.keysym.sym == SDLK_BACKSPACE) TextInput::Press(TextInput::Key::Backspace);
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) TextInput::Press(TextInput::Key::Enter);
            if (e.key.keysym.sym == SDLK_ESCAPE) TextInput::Press(TextInput::Key::Escape);
            break;
        // Touch: the first finger down is the pointer until it lifts.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!impl_) break;
            if (e.type == SDL_FINGERDOWN) {
                // A second finger is ignored while the first is down, and stays ignored after the
                // first lifts until it touches again.
                if (impl_->fingerDown) break;
                impl_->fingerDown = true;
                impl_->finger = e.tfinger.fingerId;
            } else if (!impl_->fingerDown || e.tfinger.fingerId != impl_->finger) {
                break;
            }
            int ww = 1, wh = 1;
            SDL_GetWindowSize(impl_->window, &ww, &wh);
            // Finger positions are fractions of the window, so 0.5 across a width of 486 becomes
            // 243, the window units ToReference expects.
            const Vec2 at = impl_->ToReference(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            const auto type = e.type == SDL_FINGERDOWN   ? PointerEvent::Type::Down
                              : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
            // Only the tracked finger reaches this point, so its lift frees the pointer for the
            // next touch.
            if (type == PointerEvent::Type::Up) impl_->fingerDown = false;
            Input::Push({type, at});
            break;
        }
        default:
            break;
        }
    }
}

void Window::Present() {
    if (IsOpen()) impl_->backend->Present();
}

} // namespace gc
