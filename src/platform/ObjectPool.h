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
        std::string name;
        bool free = true;
        Vec3 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    Entry* Make(const std::string& name);
    Entry* Find(const Node* instance);
    void Prune();
    std::vector<Entry> entries_;
    static inline std::uint64_t made_ = 0;
};

} // namespace gc
