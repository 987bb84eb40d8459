#include "fx/AudioControl.h"

#include "platform/Audio.h"
#include "platform/Log.h"

void AudioControl::Preloading() { gc::Log::Info("AudioControl Preloading [placeholder: no sounds yet]"); }

void AudioControl::Init() { gc::Log::Info("AudioControl Init [placeholder: no sounds yet]"); }

void AudioControl::ShowSFX(const std::string& name, float) { gc::Audio::PlayOneShot(name); }
