/*
 * Routes the game's sound requests to one backend and keeps what outlasts a single call: loaded
 * clips, the voice of each named loop and the two master volumes. A play request turns a name into
 * a clip through the cache, then asks the device for a voice, where 0 means that nothing plays.
 * Before Init picks a backend, and again after Shutdown, a NullAudioDevice stands in, so callers
 * of Device() need no null check.
 */
#include "platform/Audio.h"

#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/MixerAudioDevice.h"
#include "platform/NullAudioDevice.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace gc {
namespace {

struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::map<std::string, int> loops;
    float music = 1, sound = 1;
};

State& state() {
    // Kept for the whole process, so sources stopping at exit still find it.
    static State* s = new State();
    return *s;
}

// Said once, when the backend is chosen; plays on the silent backend say nothing.
void GoSilent(const std::string& why) {
    state().device = std::make_unique<NullAudioDevice>();
    Log::Info("audio: " + why + "; the game plays silently");
}

} // namespace

void Audio::Init(bool headless) {
    // Cached clips hold data decoded by the old backend, so they and the loops are dropped before
    // another device is chosen.
    Shutdown();
    if (headless) {
        GoSilent("headless run");
        return;
    }
    std::string error;
    if (auto mixer = MixerAudioDevice::Open(error)) {
        state().device = std::move(mixer);
        // Shutdown leaves the volumes in state() alone, so a new device has to be told them.
        state().device->SetMasterVolumes(state().music, state().sound);
        Log::Info("audio: playing through SDL_mixer");
    } else {
        GoSilent("no sound device (" + error + ")");
    }
}

void Audio::Shutdown() {
    State& s = state();
    s.loops.clear();
    s.clips.clear(); // decoded data goes before its device
    s.device = std::make_unique<NullAudioDevice>();
}

AudioDevice& Audio::Device() { return *state().device; }

bool Audio::IsSilent() { return dynamic_cast<NullAudioDevice*>(state().device.get()) != nullptr; }

std::shared_ptr<const AudioClip> Audio::Clip(const std::string& name) {
    State& s = state();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    const std::string resource = "Music/" + name;
    if (!Paths::IsSafeResourcePath(resource)) {
        Log::Warning("audio: \"" + name + "\" is not a sound name");
    } else {
        for (const char* ext : {".wav", ".ogg"}) {
            const std::string file = Paths::AssetsDir() + "/sounds/" + resource + ext;
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            clip = s.device->Load(name, file);
            if (!clip) Log::Warning("audio: cannot read " + file);
            // The first file that exists decides: an unreadable .wav does not fall back to the
            // .ogg.
            break;
        }
        if (!clip) Log::Warning("audio: no sound \"" + name + "\"; it plays nothing");
    }
    // A failed lookup is stored as null too, so its disk checks and warnings come once per name
    // until Shutdown empties the cache.
    s.clips[name] = clip;
    return clip;
}

// True also for a name remembered as having no sound.
bool Audio::HasClipCached(const std::string& name) { return state().clips.count(name) != 0; }

float Audio::MusicVolume() { return state().music; }
float Audio::SoundVolume() { return state().sound; }

void Audio::SetMusicVolume(float v) {
    // Out-of-range values are pulled to the nearest end: 1.4 is kept as 1 and -0.2 as 0.
    state().music = std::clamp(v, 0.0f, 1.0f);
    state().device->SetMasterVolumes(state().music, state().sound);
}

void Audio::SetSoundVolume(float v) {
    state().sound = std::clamp(v, 0.0f, 1.0f);
    state().device->SetMasterVolumes(state().music, state().sound);
}

int Audio::PlayOneShot(const std::string& name, float volume) {
    auto clip = Clip(name);
    return clip ? state().device->Play(*clip, false, volume, false) : 0;
}

void Audio::PlayLoop(const std::string& name, float volume) {
    State& s = state();
    // HasLoop asks the device as well as the table, so a loop whose voice has ended can start
    // again and overwrite its stale entry. One still playing is left as it is, and the volume
    // given here is ignored.
    if (HasLoop(name)) return;
    auto clip = Clip(name);
    // Voice 0 is not recorded, so the table holds only voices the device really started.
    if (const int voice = clip ? s.device->Play(*clip, true, volume, false) : 0) s.loops[name] = voice;
}

void Audio::StopLoop(const std::string& name) {
    State& s = state();
    if (auto it = s.loops.find(name); it != s.loops.end()) {
        s.device->Stop(it->second);
        s.loops.erase(it);
    }
}

bool Audio::HasLoop(const std::string& name) {
    State& s = state();
    auto it = s.loops.find(name);
    return it != s.loops.end() && s.device->IsPlaying(it->second);
}

void Audio::SetLoopVolume(const std::string& name, float volume) {
    State& s = state();
    if (auto it = s.loops.find(name); it != s.loops.end()) s.device->SetVolume(it->second, volume);
}

void Audio::StopAllLoops() {
    State& s = state();
    for (auto& [name, voice] : s.loops) s.device->Stop(voice);
    s.loops.clear();
}

} // namespace gc
