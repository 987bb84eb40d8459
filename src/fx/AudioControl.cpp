#include "fx/AudioControl.h"

#include "platform/Audio.h"
#include "platform/Log.h"

void AudioControl::Preloading() { gc::Log::Info("AudioControl Preloading [placeholder: no sounds yet]"); }

void AudioControl::Init() { gc::Log::Info("AudioControl Init [placeholder: no sounds yet]"); }

void AudioControl::ShowSFX(const std::string& name, float) { gc::Audio::PlayOneShot(name); }

void AudioControl::ShowMusic(const std::string& name) {
    if (name == music_ && gc::Audio::HasLoop(name)) return;
    if (!music_.empty()) gc::Audio::StopLoop(music_);
    music_ = name;
    gc::Audio::PlayLoop(name, gc::Audio::MusicVolume());
}

void AudioControl::ShowLoopSFX(const std::string& name) {
    if (!gc::Audio::HasLoop(name)) gc::Audio::PlayLoop(name, gc::Audio::SoundVolume());
}

void AudioControl::HideLoopSFX(const std::string& name) { gc::Audio::StopLoop(name); }

void AudioControl::HideAllLoopSFX() {
    gc::Audio::StopAllLoops();
    if (!music_.empty()) gc::Audio::PlayLoop(music_, gc::Audio::MusicVolume());
}
