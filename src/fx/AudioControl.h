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
};
