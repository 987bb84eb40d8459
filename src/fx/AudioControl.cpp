/*
 * Plays music on one source kept in Music and effects on carriers taken from the sound pool. Awake
 * must run before music can play, as it sets that source. Volumes come from the player record when
 * there is one and are clamped to 0..1. LoopMusic remembers which carrier plays which loop, so
 * that a loop can be found again by name to change its volume or hand it back.
 */
#include "fx/AudioControl.h"

#include "core/DataContral.h"
#include "fx/ParticleDestroySelf.h"
#include "fx/Pool_Sound.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <vector>

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

void AudioControl::Awake() {
    SceneService::Awake();
    gc::AudioSource* source = node()->Get<gc::AudioSource>();
    if (!source) {
        source = node()->Add<gc::AudioSource>();
        // Only a source added here is set to loop; one already on the node keeps its own setting.
        source->loop = true;
    }
    source->music = true;
    source->SetClip("");
    Music = source;
}

// Half volume stands in while there is no player record. A saved 1.3 counts as 1.
float AudioControl::SavedMusicScale() {
    return DataContral::playerData ? Clamp01(DataContral::playerData->MusicScale) : 0.5f;
}

void AudioControl::Preloading() {
    gc::Log::Info("AudioControl Preloading");
    ChackClip("Bgm");
    ChackClip("关卡内音乐");
}

void AudioControl::Init() {
    gc::Log::Info("AudioControl Init");
    RefreshMusicScale();
    RefreshSFXScale();
}

void AudioControl::ChackClip(const std::string& name) {
    // A failed lookup is remembered too, as false, so each name is looked up once.
    if (AudioClips.contains(name)) return;
    AudioClips[name] = gc::Audio::Clip(name) != nullptr;
}

void AudioControl::ShowMusic(const std::string& music) {
    ChackClip(music);
    if (!Music) return;
    Music->SetClip(music);
    Music->Play();
}

std::string AudioControl::CurrentMusic() const { return Music ? Music->clip : std::string(); }

void AudioControl::AdjustMusicVolume(float volume, float time) {
    // Stopped first, so that two tweens never write the volume at the same time.
    ChangeVolume.Kill();
    if (!Music) return;
    const gc::Ref<gc::AudioSource> music = Music;
    // The tween ends at the saved scale times volume: 0.8 saved and 0.5 asked give 0.4. Both
    // callbacks test the reference because the source may be gone before the tween ends.
    ChangeVolume = gc::Tweens::To([music] { return music ? music->Volume() : 0.0f; },
                                  [music](float v) {
                                      if (music) music->SetVolume(v);
                                  },
                                  SavedMusicScale() * volume, time)
                       .SetEase(gc::Ease::Linear)
                       .SetTarget(this);
}

void AudioControl::ShowSFX(const std::string& music, float time) {
    if (AudioControl* audio = Inst.Get()) audio->PlaySFX(music, time);
}

void AudioControl::PlaySFX(const std::string& music, float time) {
    ChackClip(music);
    gc::Node* carrier = Pool_Sound::ShowSound("SFX_Once");
    if (!carrier) return;
    // The carrier's time governs this use: the countdown restarts with it.
    if (auto* recycle = carrier->Get<ParticleDestroySelf>()) recycle->Restart(time);
    if (auto* source = carrier->Get<gc::AudioSource>()) {
        source->SetClip(music);
        source->SetVolume(SFXScale);
        source->Play();
    }
}

void AudioControl::ShowLoopSFX(const std::string& music) {
    ChackClip(music);
    // A name already in the map keeps its running carrier. When the pool yields none, nothing is
    // recorded, so a later call tries again.
    if (!LoopMusic.contains(music)) {
        if (gc::Node* carrier = Pool_Sound::ShowSound("SFX_Loop")) {
            if (auto* source = carrier->Get<gc::AudioSource>()) {
                source->SetClip(music);
                source->SetVolume(SFXScale);
                source->Play();
            }
            // Recorded even when the carrier has no audio source, so HideLoopSFX can still hand it
            // back.
            LoopMusic[music] = carrier;
        }
    }
    gc::Log::Info("ShowLoop" + music);
}

void AudioControl::HideLoopSFX(const std::string& music) {
    if (const auto it = LoopMusic.find(music); it != LoopMusic.end()) {
        // The carrier may have been destroyed meanwhile; the entry is erased either way, which
        // lets the name be shown again.
        if (gc::Node* carrier = it->second.Get()) Pool_Sound::RemoveResources(carrier);
        LoopMusic.erase(it);
    }
    gc::Log::Info("HideLoop" + music);
}

void AudioControl::HideAllLoopSFX() {
    // The names are copied first because HideLoopSFX erases from LoopMusic, which would invalidate
    // the iterator of a loop running over the map itself.
    std::vector<std::string> names;
    for (const auto& [name, carrier] : LoopMusic) names.push_back(name);
    for (const std::string& name : names) HideLoopSFX(name);
}

bool AudioControl::HasLoopSFX(const std::string& music) const { return LoopMusic.contains(music); }

void AudioControl::RefreshMusicScale() {
    // A tween still running would overwrite the new volume. This also drops the factor set by
    // AdjustMusicVolume: the music returns to the full saved scale.
    ChangeVolume.Kill();
    if (Music) Music->SetVolume(SavedMusicScale());
}

void AudioControl::RefreshSFXScale() {
    // Kept in a field, so that effects started later use the same volume without reading the
    // player record.
    SFXScale = DataContral::playerData ? Clamp01(DataContral::playerData->SFXScale) : 0.5f;
    for (auto& [name, carrier] : LoopMusic)
        if (carrier)
            if (auto* source = carrier->Get<gc::AudioSource>()) source->SetVolume(SFXScale);
}
