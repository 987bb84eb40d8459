#pragma once
// The loaded scenes: the active one, replaced whole by a scene load, and the scene of objects
// that survive scene loads.
#include "platform/Node.h"
#include "platform/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gc {

class SceneManager {
public:
    SceneManager();

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    // Asks for a single-mode load of the named scene; it happens at the end of the frame.
    // False (and an error in the log) when no such scene exists; the current scene stays.
    bool LoadScene(const std::string& name);
    bool HasPendingLoad() const { return pending_.has_value(); }
    // How many loads have completed (a drawing backend sheds what the new scene does not draw).
    std::uint64_t Loads() const { return loads_; }
    // Performs a requested load (the engine calls it at the end of the frame).
    void ApplyPendingLoad();
    // Keeps a root node (and its children) alive across scene loads.
    void DontDestroyOnLoad(class Node* node);
    // Called at each scene load between the old scene's teardown and the new one's build, when
    // only what survives loads is alive (a soak counts what is left then).
    void SetBetweenScenesHook(std::function<void(const std::string& from, const std::string& to)> hook) {
        betweenScenes_ = std::move(hook);
    }
    // A node by path: "SceneName/Root/Child", or "Root/Child" naming a root in any loaded scene.
    Node* FindPath(std::string_view path) const;
    // The first component of type T on an active node of the loaded scenes, or null.
    template <class T>
    T* FindObjectOfType() const;
    void Reset();

private:
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    std::uint64_t loads_ = 0;
    std::function<void(const std::string&, const std::string&)> betweenScenes_;
};

template <class T>
T* SceneManager::FindObjectOfType() const {
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (T* t = scene->Root(i)->template GetInChildren<T>()) return t;
    return nullptr;
}

} // namespace gc
