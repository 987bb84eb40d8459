#pragma once
// The pool of sound carriers ("SFX_Once", "SFX_Loop"). It survives scene changes.
#include "fx/PoolService.h"

class Pool_Sound : public PoolService<Pool_Sound, true> {
public:
    static gc::Node* GetResources(const std::string& Name) { return Take(Name); }
    // Takes without looking at IsDestroy.
    static gc::Node* ShowSound(const std::string& Name) { return Take(Name, nullptr, false); }
};
