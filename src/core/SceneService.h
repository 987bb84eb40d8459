#pragma once
// Base of the scene services reached through a static Inst that is set when their object is
// created and cleared when it is destroyed (UIRoot::Inst, GameControl::Inst, ...). A persistent
// service keeps its object across scene loads.
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Ref.h"

template <class T, bool Persistent>
class SceneService : public gc::Component {
public:
    static inline gc::Ref<T> Inst;

    void Awake() override {
        Inst = static_cast<T*>(this);
        if constexpr (Persistent) gc::Engine::Inst().Scenes().DontDestroyOnLoad(node());
    }
    void OnDestroy() override {
        if (Inst.Get() == this) Inst.Reset();
    }
};
