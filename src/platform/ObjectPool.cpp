/*
 * Keeps template instances for reuse, grouped by name. Spawn looks for a free living entry and
 * falls back to Make, which builds a node from its template and parks it asleep under the pool's
 * node; Despawn parks it there again. An entry holds a handle to its node, so one destroyed
 * elsewhere stays listed as dead until Prune drops it. Entries sit in vectors, so Make and Prune
 * can invalidate entry pointers and places found earlier.
 */
#include "platform/ObjectPool.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/TemplatePlan.h"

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
            // The key's first letter tells which map is being filled. A negative preload count
            // ends in the warning, while 0 is accepted and makes nothing.
            if (key[0] == 't' && value.is_string()) templates[name] = value.get<std::string>();
            else if (key[0] == 'p' && value.is_number_integer() && value.get<int>() >= 0) preload[name] = value.get<int>();
            else JsonFields::Warn(fields, key, "\"" + name + "\" has a value of the wrong kind");
        }
    }
}

void ObjectPool::Start() {
    // Instances already free count towards the number: with 2 free and a preload of 5, three are
    // made. The first failure ends that name only, so a missing template logs one error instead of
    // one per instance.
    for (const auto& [name, count] : preload)
        for (int i = static_cast<int>(FreeCount(name)); i < count; ++i)
            if (!Make(name)) break;
}

std::string ObjectPool::TemplatePath(const std::string& name) const {
    // An entry in templates wins over the folder. Otherwise folder "fx" and name "Spark" give
    // "fx/Spark".
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    return folder.empty() ? name : folder + "/" + name;
}

std::size_t ObjectPool::KindIndex(const std::string& name) const {
    std::size_t k = 0;
    while (k < kinds_.size() && kinds_[k].name != name) ++k;
    return k;
}

// The pointer returned leads into the kind's vector and holds only until that vector next changes.
ObjectPool::Entry* ObjectPool::Make(const std::string& name) {
    const std::string path = TemplatePath(name);
    std::string error;
    std::unique_ptr<Node> made;
    if (const auto plan = TemplatePlan::ForPlacing(path, error)) made = plan->Build(error);
    else error = "no template at \"" + path + "\"";
    if (!made) {
        Log::Error("pool \"" + node()->Name() + "\" cannot make \"" + name + "\": " + error);
        return nullptr;
    }
    Entry e;
    e.position = made->LocalPosition();
    e.rotation = made->LocalRotation();
    e.scale = made->LocalScale();
    made->SetName(name);
    // Done before the adoption below, so joining an active pool node does not wake its components.
    made->SetActive(false); // parked instances sleep until they are taken
    e.node = made.get();
    node()->AdoptChild(std::move(made));
    const std::size_t k = KindIndex(name);
    if (k == kinds_.size()) kinds_.push_back({name, {}, 0});
    kinds_[k].entries.push_back(e);
    ++made_;
    return &kinds_[k].entries.back();
}

void ObjectPool::Prune() {
    for (auto& k : kinds_) {
        std::erase_if(k.entries, [](const Entry& e) { return !e.node || e.node->IsDestroying(); });
        // Erasing shifts the later entries down, so the old index means nothing; the next Spawn
        // searches from the start.
        k.firstFree = 0;
    }
}

bool ObjectPool::Locate(const Node* instance, Place& place) const {
    auto in = [&](std::size_t k) {
        const auto& entries = kinds_[k].entries;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].node.Names(instance)) {
                place = {k, i};
                return true;
            }
        return false;
    };
    const std::size_t named = KindIndex(instance->Name());
    if (named < kinds_.size() && in(named)) return true;
    for (std::size_t k = 0; k < kinds_.size(); ++k)
        if (k != named && in(k)) return true;
    return false;
}

Node* ObjectPool::Spawn(const std::string& name, Node* parent) {
    // The first free instance of the name that still lives; the entries of destroyed instances
    // are dropped when one is met here or when the pool grows, not at every take.
    Entry* entry = nullptr;
    bool dead = false;
    if (const std::size_t k = KindIndex(name); k < kinds_.size()) {
        Kind& kind = kinds_[k];
        for (std::size_t i = kind.firstFree; i < kind.entries.size(); ++i) {
            Entry& e = kind.entries[i];
            if (!e.free) continue;
            if (!e.node || e.node->IsDestroying()) {
                dead = true;
                continue;
            }
            entry = &e;
            // With firstFree at 2, entry 2 out and entry 3 free, entry 3 is taken and firstFree
            // becomes 4. After a dead entry was passed it stays put, as Prune resets it anyway.
            if (!dead) kind.firstFree = i + 1;
            break;
        }
    }
    if (dead) {
        // Pruning moves entries, so the node is remembered and its entry looked up again
        // afterwards.
        Node* found = entry ? entry->node.Get() : nullptr;
        Prune();
        Place at;
        entry = found && Locate(found, at) ? &kinds_[at.kind].entries[at.entry] : nullptr;
    }
    if (!entry) {
        Prune();
        entry = Make(name);
    }
    if (!entry) return nullptr;
    // Marked as taken before activation, whose hooks may spawn from this pool and must not get the
    // same instance. Those hooks may also grow the vector, so entry is not read after SetActive.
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
    Place at;
    if (!Locate(instance, at)) {
        Log::Warning("pool \"" + node()->Name() + "\": \"" + instance->Name() + "\" was not taken from this pool");
        return false;
    }
    // Handing back a parked instance again succeeds and changes nothing.
    if (kinds_[at.kind].entries[at.entry].free) return true;
    instance->SetActive(false);
    instance->SetParent(node());
    // Marked free only once parked (disable hooks may spawn, and must not get this one), and
    // looked up again: those hooks may have grown or pruned the pool.
    if (Locate(instance, at)) {
        Kind& kind = kinds_[at.kind];
        kind.entries[at.entry].free = true;
        // With firstFree at 5, returning entry 2 brings it back to 2; returning entry 7 leaves it
        // at 5.
        kind.firstFree = std::min(kind.firstFree, at.entry);
    }
    return true;
}

bool ObjectPool::IsSpawned(const Node* instance) const {
    Place at;
    return Locate(instance, at) && !kinds_[at.kind].entries[at.entry].free;
}

std::size_t ObjectPool::FreeCount(const std::string& name) const {
    const std::size_t k = KindIndex(name);
    if (k == kinds_.size()) return 0;
    const auto& entries = kinds_[k].entries;
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.free && e.node; }));
}

std::size_t ObjectPool::SpawnedCount(const std::string& name) const {
    const std::size_t k = KindIndex(name);
    if (k == kinds_.size()) return 0;
    const auto& entries = kinds_[k].entries;
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) {
        // An instance destroyed while out keeps its entry until the next Prune, so it is left out
        // here.
        return !e.free && e.node && !e.node->IsDestroying();
    }));
}

} // namespace gc
