/*
 * Plays a node's clip on one device voice at a time, started on enable if asked and stopped on
 * disable; voice_ keeps that voice's id, or 0 when there is none to control.
 */
#include "platform/AudioSource.h"

#include "platform/Audio.h"
#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/JsonFields.h"

#include <algorithm>

namespace gc {

void AudioSource::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "clip", clip);
    JsonFields::Read(fields, "volume", volume_);
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    JsonFields::Read(fields, "loop", loop);
    JsonFields::Read(fields, "playOnAwake", playOnAwake);
    JsonFields::Read(fields, "music", music);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(const std::string& name) {
    // Setting the same name leaves a playing sound alone; a new name stops it and waits for the
    // next Play.
    if (name == clip) return;
    Stop();
    clip = name;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) Audio::Device().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // voice_ holds one id, so without this a looping sound would run on with nothing left to stop
    // it.
    Stop();
    if (clip.empty()) return;
    if (auto c = Audio::Clip(clip)) voice_ = Audio::Device().Play(*c, loop, volume_, music);
}

void AudioSource::Stop() {
    if (voice_) Audio::Device().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && Audio::Device().IsPlaying(voice_); }

} // namespace gc
