#pragma once
// Named template pools. Spawn takes a free instance of the named template (making one when
// none is free), puts it under the given parent (default: the pool's own node), resets its
// local transform to the template's and activates it; Despawn deactivates it and parks it
// under the pool's node for the next Spawn of that name. The pool grows without limit.
//
// Template fields: folder (templates are "<folder>/<name>"), templates {name: resource path}
// for names that live elsewhere, preload {name: count} instances made at start.
#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gc {

class ObjectPool : public Component {
public:
    std::string folder;
    std::map<std::string, std::string> templates;
    std::map<std::string, int> preload;

    // The activated instance, or null (with an error in the log) when the template is missing.
    Node* Spawn(const std::string& name, Node* parent = nullptr);
    // Hands an instance back; false (with a warning) when it was not taken from this pool.
    bool Despawn(Node* instance);
    bool IsSpawned(const Node* instance) const;
    std::size_t FreeCount(const std::string& name) const;
    std::size_t SpawnedCount(const std::string& name) const;
    // The resource path the name stands for.
    std::string TemplatePath(const std::string& name) const;
    // Instances every pool has made so far: a frame that made none ran on what the pools hold.
    static std::uint64_t MadeCount() { return made_; }

    void Load(const nlohmann::json& fields) override;
    void Start() override;

private:
    struct Entry {
        Ref<Node> node;
        bool free = true;
        Vec3 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    // The instances of one template in the order they were made. Every entry before firstFree
    // is out, so a take looks from there for the first free one instead of from the start.
    struct Kind {
        std::string name;
        std::vector<Entry> entries;
        std::size_t firstFree = 0;
    };
    // Where an entry is: its kind's index in kinds_ and its own in the kind's entries.
    struct Place {
        std::size_t kind = 0, entry = 0;
    };
    // The index of the name's kind, or kinds_.size() when the pool has none.
    std::size_t KindIndex(const std::string& name) const;
    Entry* Make(const std::string& name);
    // Where an instance's entry is: looked for under the instance's name first (the name its
    // template gave it), then everywhere, as game code may have renamed it.
    bool Locate(const Node* instance, Place& place) const;
    void Prune();
    std::vector<Kind> kinds_;
    static inline std::uint64_t made_ = 0;
};

} // namespace gc
