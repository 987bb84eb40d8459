#include "platform/MixerAudioDevice.h"

#include "platform/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <string>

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
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// A sound file as the mixer plays it: streamed from its file when it plays as music (a music
// track decoded whole took 5 MB and more), decoded once when it first plays as an effect.
struct MixerSound {
    std::string file;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool chunkTried = false, musicTried = false;
    ~MixerSound() {
        if (music) Mix_FreeMusic(music);
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_Chunk* Chunk() {
        if (chunkTried) return chunk;
        chunkTried = true;
        chunk = Mix_LoadWAV(file.c_str());
        // SDL converts a sound to the device's format in a buffer sized for the worst case of every
        // conversion step (eleven times the file of a mono 22 050 Hz track) and keeps all of it; the
        // chunk needs only its converted length.
        if (chunk && chunk->allocated && chunk->alen > 0)
            if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
        return chunk;
    }
    Mix_Music* Music() {
        if (!musicTried) music = Mix_LoadMUS(file.c_str());
        musicTried = true;
        return music;
    }
};

} // namespace

std::shared_ptr<AudioClip> MixerAudioDevice::Load(const std::string& name, const std::string& file) {
    // Opening it as music reads only its header: a file the mixer cannot read is refused now.
    auto sound = std::make_shared<MixerSound>();
    sound->file = file;
    if (!sound->Music()) return nullptr;
    return std::make_shared<AudioClip>(name, file, std::shared_ptr<void>(sound, sound.get()));
}

int MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume, bool music) {
    auto* sound = static_cast<MixerSound*>(clip.Data());
    if (!sound) return 0;
    int channel = 0;
    if (music) {
        Mix_Music* track = sound->Music();
        if (!track || Mix_PlayMusic(track, loop ? -1 : 1) != 0) return 0;
    } else {
        Mix_Chunk* chunk = sound->Chunk();
        channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
        if (channel <= 0 || channel >= kChannels) return 0; // every effect channel is busy
    }
    channels_[channel] = {next_++, std::clamp(volume, 0.0f, 1.0f)};
    Apply(channel);
    return channels_[channel].voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    for (int c = 0; voice && c < kChannels; ++c)
        if (channels_[c].voice == voice) return (c == 0 ? Mix_PlayingMusic() : Mix_Playing(c)) ? c : -1;
    return -1;
}

void MixerAudioDevice::Apply(int channel) {
    const float master = channel == 0 ? music_ : sound_;
    const int volume = static_cast<int>(channels_[channel].volume * master * MIX_MAX_VOLUME + 0.5f);
    if (channel == 0) Mix_VolumeMusic(volume);
    else Mix_Volume(channel, volume);
}

void MixerAudioDevice::Stop(int voice) {
    if (const int c = ChannelOf(voice); c == 0) Mix_HaltMusic();
    else if (c > 0) Mix_HaltChannel(c);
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
