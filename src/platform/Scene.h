#pragma once
// One loaded scene: a name and its root nodes.
#include <memory>
#include <string>
#include <vector>

namespace gc {

class Node;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return name_; }
    std::size_t RootCount() const { return roots_.size(); }
    Node* Root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    Node* FindRoot(std::string_view name) const;
    // The node at "Root/Child/..." (first segment names a root).
    Node* Find(std::string_view path) const;

    void AddRoot(std::unique_ptr<Node> node, int index = -1);
    std::unique_ptr<Node> DetachRoot(Node* node);
    int RootIndex(const Node* node) const;
    void MoveRoot(Node* node, int index);
    // Runs every component's disable and destroy hooks, then frees all nodes.
    void Clear();

    // Readiness for input, which the driver's "load" waits for. A scene is ready once its load
    // has completed and its components have started, unless its own start code holds it: each
    // HoldReady (say, while a set-up runs over frames) needs its ReleaseReady.
    void HoldReady() { ++readyHolds_; }
    void ReleaseReady() {
        if (readyHolds_ > 0) --readyHolds_;
    }
    bool Ready() const { return readyHolds_ == 0; }

private:
    std::string name_;
    int readyHolds_ = 0;
    std::vector<std::unique_ptr<Node>> roots_;
};

} // namespace gc
