// The floor of the boot and memory measurements: a bare SDL program that starts what the game
// starts (video, audio with the mixer open, image, ttf), opens the same window with the same
// renderer and presents frames. It prints one JSON line on standard output:
//   {"firstFrame": ms, "frames": N, "rssKiB": ..., "peakKiB": ...}
// firstFrame is the monotonic clock (milliseconds) just after the first frame was presented, so
// the measuring program that started it can subtract its own start; the memory is read from
// /proc/self/status after the last frame. Usage: gearcar_bare_window [--frames N] [--replay FILE]
// (default 1 frame; frames after the first are paced at 60 a second, as the game's are). Without
// --replay a frame only clears; with it, each frame replays the draws recorded in FILE (a frame of
// the game as bare SDL calls from pictures made at the size they are drawn, written by
// gearcar_frame_bench --record-draws), so the floor pays the renderer's and the textures' price.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "DrawReplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    long frames = 1;
    const char* replayFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--replay") == 0 && i + 1 < argc) {
            replayFile = argv[++i];
        } else {
            std::fprintf(stderr, "usage: gearcar_bare_window [--frames N] [--replay FILE]\n");
            return 2;
        }
    }
    DrawReplay replay;
    if (std::string error; replayFile && !replay.Load(replayFile, error)) {
        std::fprintf(stderr, "gearcar_bare_window: %s\n", error.c_str());
        return 1;
    }
    if (frames < 1) frames = 1;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start the display: %s\n", SDL_GetError());
        return 1;
    }
    // The game plays silently when no sound device opens, and so does the floor.
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && (Mix_Init(MIX_INIT_OGG), true) &&
                       Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    // The game's window: 45 % of the 1080 × 2340 portrait reference, its renderer and fallback.
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080 * 45 / 100,
                                          2340 * 45 / 100, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
        return 1;
    }
    if (replayFile && !replay.Upload(renderer)) {
        std::fprintf(stderr, "cannot make the textures: %s\n", SDL_GetError());
        return 1;
    }
    double first = 0;
    for (long f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        if (replayFile) {
            replay.Replay(renderer);
        } else {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        SDL_RenderPresent(renderer);
        if (f == 0) first = NowMs();
        std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / 60));
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("{\"firstFrame\": %.3f, \"frames\": %ld, \"renderer\": \"%s\", \"audio\": %s, \"draws\": %zu, "
                "\"rssKiB\": %ld, \"peakKiB\": %ld}\n",
                first, frames, info.name, audio ? "true" : "false", replay.Calls(), StatusKiB("VmRSS"), StatusKiB("VmHWM"));
    std::fflush(stdout);
    replay.Unload();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (audio) Mix_CloseAudio();
    TTF_Quit();
    IMG_Quit();
    Mix_Quit();
    SDL_Quit();
    return 0;
}
