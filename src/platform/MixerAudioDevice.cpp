#include "platform/MixerAudioDevice.h"

#include "platform/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace gc {
namespace {
constexpr int kChannels = 32; // channel 0 is the music channel
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->channels_.resize(kChannels);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioDevice::Load(const std::string& name, const std::string& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return nullptr;
    return std::make_shared<AudioClip>(name, file, std::shared_ptr<void>(chunk, [](void* c) {
        Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
    }));
}

int MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume, bool music) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.Data());
    if (!chunk) return 0;
    if (music) Mix_HaltChannel(0);
    const int channel = Mix_PlayChannel(music ? 0 : -1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0; // every effect channel is busy
    channels_[channel] = {next_++, std::clamp(volume, 0.0f, 1.0f)};
    Apply(channel);
    return channels_[channel].voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    for (int c = 0; voice && c < kChannels; ++c)
        if (channels_[c].voice == voice) return Mix_Playing(c) ? c : -1;
    return -1;
}

void MixerAudioDevice::Apply(int channel) {
    const float master = channel == 0 ? music_ : sound_;
    Mix_Volume(channel, static_cast<int>(channels_[channel].volume * master * MIX_MAX_VOLUME + 0.5f));
}

void MixerAudioDevice::Stop(int voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

bool MixerAudioDevice::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (const int c = ChannelOf(voice); c >= 0) {
        channels_[c].volume = std::clamp(volume, 0.0f, 1.0f);
        Apply(c);
    }
}

void MixerAudioDevice::SetMasterVolumes(float music, float sound) {
    music_ = std::clamp(music, 0.0f, 1.0f);
    sound_ = std::clamp(sound, 0.0f, 1.0f);
    for (int c = 0; c < kChannels; ++c) Apply(c);
}

} // namespace gc
