#pragma once
// A sound source on a node: plays its clip once or looping, as an effect or on the music
// channel, at its own volume (times the music or sound volume). A volume change reaches a
// playing sound at once. It stops when its node is deactivated (a carrier handed back to its
// pool goes quiet).
//
// Template fields: clip (a name under "Music/"), volume, loop, playOnAwake, music.
#include "platform/Component.h"

#include <string>

namespace gc {

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;

    void SetClip(const std::string& name);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Plays the clip from its start (a clip without a sound file plays nothing).
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float volume_ = 1;
    int voice_ = 0;
};

} // namespace gc
