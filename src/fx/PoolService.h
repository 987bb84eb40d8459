#pragma once
// What the game's pools (Pool_OBJ, Pool_Effect, Pool_Sound) share: each is a component beside
// a platform ObjectPool and keeps its state in static fields of its own class, so the game
// takes and hands back objects with static calls. Once the pool's object is destroyed (its
// scene unloads) every take yields none until a new pool object appears.
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ObjectPool.h"
#include "platform/Ref.h"

#include <string>

template <class T, bool Persistent>
class PoolService : public gc::Component {
public:
    static inline gc::Ref<gc::ObjectPool> pool;
    static inline gc::Ref<gc::Node> Tra;
    static inline bool IsDestroy = true;

    void Awake() override {
        gc::Node* self = node(); // a plain pointer, so Get is not a call through the dependent this
        pool = self->Get<gc::ObjectPool>();
        Tra = self;
        IsDestroy = false;
        if constexpr (Persistent) gc::Engine::Inst().Scenes().DontDestroyOnLoad(node());
    }
    void OnDestroy() override {
        if (Tra.Get() == node() || !Tra) IsDestroy = true;
    }

    // Hands tra back: it sleeps under the pool's object until it is taken again.
    static void RemoveResources(gc::Node* tra) {
        if (gc::ObjectPool* p = pool.Get()) p->Despawn(tra);
    }
    // Hands tra back when it was taken from the pool, else destroys it: the same object may
    // also be built straight from its template (outside a scene with a pool).
    static void Release(gc::Node* tra) {
        if (!tra) return;
        gc::ObjectPool* p = pool.Get();
        if (p && p->IsSpawned(tra)) p->Despawn(tra);
        else tra->Destroy();
    }

protected:
    // Takes an instance of the named template, under parent (null: under the pool), or none
    // when the pool is gone; checkDestroyed false skips the IsDestroy test.
    static gc::Node* Take(const std::string& name, gc::Node* parent = nullptr, bool checkDestroyed = true) {
        if (checkDestroyed && IsDestroy) return nullptr;
        gc::ObjectPool* p = pool.Get();
        return p ? p->Spawn(name, parent) : nullptr;
    }
    static gc::Node* TakeScaled(const std::string& name, gc::Node* parent, float scale) {
        gc::Node* n = Take(name, parent);
        if (n) n->SetLocalScale({scale, scale});
        return n;
    }
};
