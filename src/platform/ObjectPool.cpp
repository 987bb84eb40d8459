#include "platform/ObjectPool.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

void ObjectPool::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "folder", folder);
    for (const char* key : {"templates", "preload"}) {
        auto it = fields.find(key);
        if (it == fields.end()) continue;
        if (!it->is_object()) {
            JsonFields::Warn(fields, key, "expected an object of names");
            continue;
        }
        for (const auto& [name, value] : it->items()) {
            if (key[0] == 't' && value.is_string()) templates[name] = value.get<std::string>();
            else if (key[0] == 'p' && value.is_number_integer() && value.get<int>() >= 0) preload[name] = value.get<int>();
            else JsonFields::Warn(fields, key, "\"" + name + "\" has a value of the wrong kind");
        }
    }
}

void ObjectPool::Start() {
    for (const auto& [name, count] : preload)
        for (int i = static_cast<int>(FreeCount(name)); i < count; ++i)
            if (!Make(name)) break;
}

std::string ObjectPool::TemplatePath(const std::string& name) const {
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    return folder.empty() ? name : folder + "/" + name;
}

ObjectPool::Entry* ObjectPool::Make(const std::string& name) {
    const std::string path = TemplatePath(name);
    std::string error;
    std::unique_ptr<Node> made;
    if (Resources::HasTemplate(path)) made = Resources::Build(nlohmann::json{{"template", path}}, path, error);
    else error = "no template at \"" + path + "\"";
    if (!made) {
        Log::Error("pool \"" + node()->Name() + "\" cannot make \"" + name + "\": " + error);
        return nullptr;
    }
    Entry e;
    e.name = name;
    e.position = made->LocalPosition();
    e.rotation = made->LocalRotation();
    e.scale = made->LocalScale();
    made->SetName(name);
    made->SetActive(false); // parked instances sleep until they are taken
    e.node = made.get();
    node()->AdoptChild(std::move(made));
    entries_.push_back(e);
    ++made_;
    return &entries_.back();
}

void ObjectPool::Prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.node || e.node->IsDestroying(); });
}

ObjectPool::Entry* ObjectPool::Find(const Node* instance) {
    for (auto& e : entries_)
        if (e.node.Names(instance)) return &e;
    return nullptr;
}

Node* ObjectPool::Spawn(const std::string& name, Node* parent) {
    // The first free instance of the name that still lives; the entries of destroyed instances
    // are dropped when one is met here or when the pool grows, not at every take.
    Entry* entry = nullptr;
    bool dead = false;
    for (auto& e : entries_) {
        if (!e.free || e.name != name) continue;
        if (!e.node || e.node->IsDestroying()) {
            dead = true;
            continue;
        }
        entry = &e;
        break;
    }
    if (dead) {
        Node* found = entry ? entry->node.Get() : nullptr;
        Prune();
        entry = found ? Find(found) : nullptr;
    }
    if (!entry) {
        Prune();
        entry = Make(name);
    }
    if (!entry) return nullptr;
    entry->free = false;
    Node* n = entry->node.Get();
    n->SetParent(parent ? parent : node());
    n->SetLocalPosition(entry->position);
    n->SetLocalRotation(entry->rotation);
    n->SetLocalScale(entry->scale);
    n->SetActive(true);
    return n;
}

bool ObjectPool::Despawn(Node* instance) {
    if (!instance || instance->IsDestroying()) return false;
    Entry* entry = Find(instance);
    if (!entry) {
        Log::Warning("pool \"" + node()->Name() + "\": \"" + instance->Name() + "\" was not taken from this pool");
        return false;
    }
    if (entry->free) return true;
    instance->SetActive(false);
    instance->SetParent(node());
    // Marked free only once parked: disable hooks may spawn, and must not get this one.
    if (Entry* parked = Find(instance)) parked->free = true;
    return true;
}

bool ObjectPool::IsSpawned(const Node* instance) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.free && e.node.Names(instance); });
}

std::size_t ObjectPool::FreeCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.free && e.name == name && e.node;
    }));
}

std::size_t ObjectPool::SpawnedCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.free && e.name == name && e.node && !e.node->IsDestroying();
    }));
}

} // namespace gc
