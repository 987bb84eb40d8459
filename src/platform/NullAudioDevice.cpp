/*
 * Hands out voice numbers without making a sound; Play records the voices that last, and Stop and
 * IsPlaying work on that record alone.
 */
#include "platform/NullAudioDevice.h"

#include "platform/AudioClip.h"

#include <filesystem>

namespace gc {

std::shared_ptr<AudioClip> NullAudioDevice::Load(const std::string& name, const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    return std::make_shared<AudioClip>(name, file, nullptr);
}

int NullAudioDevice::Play(const AudioClip&, bool loop, float, bool music) {
    const int voice = next_++;
    // New music ends the previous track. Voices count from 1, so the initial music_ of 0 erases
    // nothing.
    if (music) {
        playing_.erase(music_);
        music_ = voice;
    }
    if (loop || music) playing_.insert(voice);
    return voice;
}

void NullAudioDevice::Stop(int voice) { playing_.erase(voice); }

bool NullAudioDevice::IsPlaying(int voice) const { return playing_.count(voice) != 0; }

} // namespace gc
