/*
 * Changes scenes in two steps: LoadScene only records a name, and ApplyPendingLoad later makes the
 * switch. The active scene is replaced at each load, while nodes moved to the persistent scene
 * outlast it. Path lookup tries the active scene first.
 */
#include "platform/SceneManager.h"

#include "platform/FreedMemory.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"

namespace gc {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Empty")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Resources::HasScene(name)) {
        Log::Error("cannot load scene \"" + name + "\": no such scene in the assets");
        return false;
    }
    // A later request replaces one still waiting; a refused name leaves it in place.
    pending_ = name;
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    const std::string name = *pending_;
    // Cleared before loading, so a request made by a hook during the load waits for the next call.
    pending_.reset();
    std::string error;
    // Build it once aside first, so a damaged scene file leaves the current scene in place.
    {
        Scene trial(name);
        if (!Resources::LoadScene(name, trial, error, false)) {
            Log::Error("scene \"" + name + "\" failed to load: " + error);
            return;
        }
    }
    const std::string from = active_->Name();
    // The old nodes are freed before betweenScenes_ runs, and the new ones are built after it.
    active_->Clear();
    if (betweenScenes_) betweenScenes_(from, name);
    // Objects created while the scene loads (hooks of its components) land in the new scene.
    active_ = std::make_unique<Scene>(name);
    if (!Resources::LoadScene(name, *active_, error)) Log::Error("scene \"" + name + "\" failed to load: " + error);
    ++loads_;
    FreedMemory::Return(); // the scene left behind and the trial build
}

// Only roots can be detached, so the whole tree above and below the node moves.
void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    while (node->Parent()) node = node->Parent();
    if (node->GetScene() == persistent_.get()) return;
    if (auto owned = active_->DetachRoot(node)) persistent_->AddRoot(std::move(owned));
}

Node* SceneManager::FindPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // With active scene "Main", "Main/A/B" looks for "A/B" there; if that fails, "Main" is tried
    // as a root's name below.
    if (first == active_->Name() && !rest.empty()) {
        if (Node* n = active_->Find(rest)) return n;
    }
    if (first == persistent_->Name() && !rest.empty()) {
        if (Node* n = persistent_->Find(rest)) return n;
    }
    if (Node* n = active_->Find(path)) return n;
    return persistent_->Find(path);
}

void SceneManager::Reset() {
    pending_.reset();
    active_->Clear();
    persistent_->Clear();
    active_ = std::make_unique<Scene>("Empty");
}

} // namespace gc
