/*
 * Owns one scene's top-level nodes and keeps their links to the scene in step: AddRoot sets them,
 * DetachRoot clears the scene and hands ownership back. Path lookup picks the root here and leaves
 * the rest to that node.
 */
#include "platform/Scene.h"

#include "platform/Node.h"

namespace gc {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

Node* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name && !r->IsDestroying()) return r.get();
    return nullptr;
}

Node* Scene::Find(std::string_view path) const {
    // Without a slash, npos makes substr take the whole path, and the root itself is the answer.
    const auto slash = path.find('/');
    Node* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

void Scene::AddRoot(std::unique_ptr<Node> node, int index) {
    node->parent_ = nullptr;
    node->scene_ = this;
    node->RefreshActiveInHierarchy(true);
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(node));
    } else {
        roots_.insert(roots_.begin() + index, std::move(node));
    }
}

std::unique_ptr<Node> Scene::DetachRoot(Node* node) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == node) {
            auto owned = std::move(*it);
            roots_.erase(it);
            owned->scene_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

int Scene::RootIndex(const Node* node) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == node) return static_cast<int>(i);
    return -1;
}

// The index counts after the removal: moving A in A, B, C to 1 gives B, A, C.
void Scene::MoveRoot(Node* node, int index) {
    if (auto owned = DetachRoot(node)) AddRoot(std::move(owned), index);
}

void Scene::Clear() {
    // Every root is deactivated before any destroy hook runs, and nodes are freed last, so hooks
    // still find the other roots.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->NotifyDeactivated();
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->RunDestroyHooks();
    roots_.clear();
}

} // namespace gc
