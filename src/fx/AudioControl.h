#pragma once
// The game's one sound service (in the start scene; it survives scene loads): one music track
// on its own source, one-shot effects on pooled carriers ("SFX_Once" of the sound pool) that go
// back to the pool after the time the caller gives, and named looping effects ("SFX_Loop"), at
// most one per name. The music and effect volumes are the player record's MusicScale and
// SFXScale; a change reaches the music and every loop at once, one-shot effects from their
// next play. A clip name without a sound file plays nothing.
#include "core/SceneService.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"

#include <map>
#include <string>

namespace gc {
class AudioSource;
class Node;
} // namespace gc

class AudioControl : public SceneService<AudioControl, true> {
public:
    gc::Ref<gc::AudioSource> Music;
    // Clip names looked up so far, and whether each has a sound.
    std::map<std::string, bool> AudioClips;
    std::map<std::string, gc::Ref<gc::Node>> LoopMusic;
    float SFXScale = 0.5f;
    gc::TweenHandle ChangeVolume;

    void Awake() override;
    // Loads the two music clips into the cache.
    void Preloading();
    // Applies both volume settings.
    void Init();
    void ShowMusic(const std::string& music);
    // The music playing now (empty when none).
    std::string CurrentMusic() const;
    // Tweens the music volume to MusicScale × volume over time seconds.
    void AdjustMusicVolume(float volume, float time);
    // A one-shot effect whose carrier goes back to the pool after time seconds; nothing while
    // there is no audio service.
    static void ShowSFX(const std::string& music, float time);
    void ShowLoopSFX(const std::string& music);
    void HideLoopSFX(const std::string& music);
    void HideAllLoopSFX();
    bool HasLoopSFX(const std::string& music) const;
    void ChackClip(const std::string& name);
    void RefreshMusicScale();
    void RefreshSFXScale();

private:
    void PlaySFX(const std::string& music, float time);
    static float SavedMusicScale();
};
