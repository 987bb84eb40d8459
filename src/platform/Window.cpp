#include "platform/Window.h"

#include <SDL.h>

namespace gc {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

bool Window::DisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

bool Window::Open(const std::string& title, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start the display: ") + SDL_GetError();
        return false;
    }
    impl_ = std::make_unique<Impl>();
    constexpr int kWidth = 1080 * 45 / 100, kHeight = 2340 * 45 / 100;
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        Close();
        return false;
    }
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    return true;
}

void Window::Close() {
    if (!impl_) return;
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window::Window() = default;
Window::~Window() { Close(); }

bool Window::IsOpen() const { return impl_ && impl_->window; }

void Window::PollEvents(const Events& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            if (events.quit) events.quit();
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && events.focus) events.focus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && events.focus) events.focus(false);
        }
    }
}

void Window::Present() {
    if (!IsOpen()) return;
    SDL_SetRenderDrawColor(impl_->renderer, 0x1f, 0x26, 0x30, 0xff);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);
}

} // namespace gc
