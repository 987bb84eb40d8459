#pragma once
// A node description (a template, a scene's root, a node to copy) compiled once into the steps
// that build it: every node key read, checked and converted, each component's maker found and
// the templates it places compiled in turn. Building replays the steps and makes the same nodes
// and components, in the same order and with the same calls on them, as reading the
// description would. A description with a fault is replayed up to the fault (what was made
// before it is made and dropped again) and then fails with the message naming where it is.
//
// A template's plan without a fault is kept until ClearCache, so a template built again (a
// zombie at every spawn, a pool growing) reads its document no more; a component still takes
// its own fields from the description (Component::Load) at every build.
#include "platform/ComponentRegistry.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gc {

class Node;

class TemplatePlan {
public:
    using Doc = std::shared_ptr<const nlohmann::json>;

    // The plan of desc, a node in doc: root names the outermost place in messages ("scene
    // Main.roots[0]"), depth how many templates deep it is placed.
    TemplatePlan(Doc doc, const nlohmann::json& desc, std::string root, int depth);

    // The plan of the template at the resource path placed `depth` templates deep, or null with
    // the end of the message in failure (what follows the placing node's place: ": bad resource
    // path ..."), when the path is bad, its document missing or damaged, or templates nest too
    // deeply. Faults inside the template are the plan's own.
    static std::shared_ptr<const TemplatePlan> ForTemplate(const std::string& path, int depth, std::string& failure);
    // The plan of {"template": path} (a pool's instance), failing as ForTemplate does at depth 0.
    static std::shared_ptr<const TemplatePlan> ForPlacing(const std::string& path, std::string& failure);
    static void ClearCache();

    // A new detached tree; null with the message in error at the plan's fault, or when a layer
    // named by the description is no longer defined.
    std::unique_ptr<Node> Build(std::string& error) const;
    bool Faultless() const { return faultless_; }

private:
    struct Where;
    // Where a node's build stops at its fault: before the node exists, after the keys read
    // before the faulty one, after the components listed, after the children listed.
    enum class Fault : unsigned char { kNone, kBefore, kKeys, kComponents, kChildren };
    struct ComponentStep {
        const ComponentRegistry::Factory* make = nullptr;
        const std::string* type = nullptr;
        const nlohmann::json* fields = nullptr;
        std::optional<bool> enabled;
    };
    struct NodeStep {
        const nlohmann::json* desc = nullptr;
        std::shared_ptr<const TemplatePlan> base; // the template placed here, or none: a new node
        const std::string* name = nullptr;
        int layer = -1;                      // a layer given by number
        const std::string* layerName = nullptr; // or by name, looked up at each build
        std::string layerFault;              // the message when that name has no layer
        const std::string* tag = nullptr;
        bool place = false; // the position and scale were read (set, as given or as they are)
        std::size_t posCount = 0, scaleCount = 0;
        float pos[3] = {0, 0, 0};
        float scale[2] = {1, 1};
        std::optional<float> rot;
        std::optional<bool> active;
        std::vector<ComponentStep> components;
        std::vector<NodeStep> children;
        Fault fault = Fault::kNone;
        std::string message; // after the root text: where the fault is and what it is
    };

    // Reads a vector key (a position may leave out its depth) into out, count the entries given;
    // false, with the message's tail, when it is of the wrong shape.
    static bool ReadVec(const nlohmann::json& desc, const char* key, float* out, std::size_t n, std::size_t& count,
                        const Where& where, std::string& message);
    void Compile(NodeStep& step, const nlohmann::json& desc, const Where& where, int depth);
    bool CompileKeys(NodeStep& step, const nlohmann::json& desc, const Where& where);
    void Fail(NodeStep& step, Fault fault, std::string message);
    std::unique_ptr<Node> BuildNode(const NodeStep& step, std::string& error) const;
    bool ApplyKeys(Node& node, const NodeStep& step, std::string& error) const;

    Doc doc_;
    std::string root_;
    NodeStep top_;
    int height_ = 1; // templates nested in one another here, this one included
    bool faultless_ = true;
};

} // namespace gc
