#pragma once
// The game's sound: the backend in use (SDL_mixer, or silent when headless or without a
// sound device — said once in the log), the clip cache, the music and sound volumes and the
// named looping effects. Clips are found by name under assets/sounds/Music/ (<name>.wav,
// then <name>.ogg); a name without a file is remembered as none and plays nothing.
#include <memory>
#include <string>

namespace gc {

class AudioClip;
class AudioDevice;

class Audio {
public:
    // Chooses the backend (again after Shutdown); headless always runs silent.
    static void Init(bool headless);
    static void Shutdown();
    static AudioDevice& Device();
    static bool IsSilent();

    // The clip "Music/" + name, loaded once; null when there is no such sound.
    static std::shared_ptr<const AudioClip> Clip(const std::string& name);
    static bool HasClipCached(const std::string& name);

    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float SoundVolume();
    static void SetSoundVolume(float volume);

    // A one-shot effect; returns its voice (0 when nothing plays).
    static int PlayOneShot(const std::string& name, float volume = 1);
    // Named looping effects, at most one per name.
    static void PlayLoop(const std::string& name, float volume = 1);
    static void StopLoop(const std::string& name);
    static bool HasLoop(const std::string& name);
    static void SetLoopVolume(const std::string& name, float volume);
    static void StopAllLoops();
};

} // namespace gc
