#pragma once
// Sound through SDL2_mixer: music streams from its file (voice bookkeeping on channel 0, which
// stays reserved), the other channels play effects.
#include "platform/AudioDevice.h"

#include <vector>

namespace gc {

class MixerAudioDevice : public AudioDevice {
public:
    // Opens the sound device; null with the reason in error when there is none.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;

    const char* Name() const override { return "SDL_mixer"; }
    std::shared_ptr<AudioClip> Load(const std::string& name, const std::string& file) override;
    int Play(const AudioClip& clip, bool loop, float volume, bool music) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void SetMasterVolumes(float music, float sound) override;

private:
    MixerAudioDevice() = default;
    struct Channel {
        int voice = 0;
        float volume = 1;
    };
    int ChannelOf(int voice) const;
    void Apply(int channel);
    std::vector<Channel> channels_;
    float music_ = 1, sound_ = 1;
    int next_ = 1;
};

} // namespace gc
