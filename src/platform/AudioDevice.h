#pragma once
// What a sound backend does: decode clips and play them on voices. One voice is the music
// channel (a new music replaces the old); the others carry effects. Every voice volume is
// multiplied by the music or the sound volume. Voice ids are never reused, so a stale id
// simply reads as stopped.
#include <memory>
#include <string>

namespace gc {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;
    // The clip in this file, or null when it cannot be read.
    virtual std::shared_ptr<AudioClip> Load(const std::string& name, const std::string& file) = 0;
    // A voice id, or 0 when nothing could play.
    virtual int Play(const AudioClip& clip, bool loop, float volume, bool music) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetMasterVolumes(float music, float sound) = 0;
};

} // namespace gc
