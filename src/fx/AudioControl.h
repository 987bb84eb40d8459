#pragma once
// The audio service's object in the start scene; for now it keeps its place in the boot and
// plays one-shot effects by name.
#include "core/SceneService.h"
#include "platform/Ref.h"

#include <string>

class AudioControl : public SceneService<AudioControl, true> {
public:
    void Preloading();
    void Init();
    // A one-shot effect "Music/<name>"; time is how long its carrier would live (the pooled
    // carriers come later, the sound plays to its end).
    static void ShowSFX(const std::string& name, float time);
    // The music: one looping clip at a time, replaced by the next.
    static void ShowMusic(const std::string& name);
    static void ShowLoopSFX(const std::string& name);
    static void HideLoopSFX(const std::string& name);
    // Every looping effect stops (the music plays on).
    static void HideAllLoopSFX();

private:
    static inline std::string music_;
};
