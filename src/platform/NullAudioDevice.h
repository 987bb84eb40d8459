#pragma once
// The silent backend (headless runs, no sound device). It keeps the bookkeeping of a real
// one: clips load when their file exists, loops and music play until stopped, one-shot
// effects end at once.
#include "platform/AudioDevice.h"

#include <set>

namespace gc {

class NullAudioDevice : public AudioDevice {
public:
    const char* Name() const override { return "silent"; }
    std::shared_ptr<AudioClip> Load(const std::string& name, const std::string& file) override;
    int Play(const AudioClip& clip, bool loop, float volume, bool music) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int, float) override {}
    void SetMasterVolumes(float, float) override {}

private:
    std::set<int> playing_;
    int music_ = 0;
    int next_ = 1;
};

} // namespace gc
