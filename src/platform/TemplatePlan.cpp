/*
 * Turns a JSON node description into a tree of steps, then replays those steps to make nodes.
 * Compile walks the description depth first and stops at the first fault, which it records in the
 * step where it occurred; BuildNode later goes as far as that fault and fails with its message.
 * Steps hold pointers into the JSON instead of copies, so a plan shares ownership of its document
 * through doc_. Plans of placed templates come from ForTemplate, which keeps the faultless ones in
 * a process-wide map, and a step holds its template's plan by shared pointer.
 */
#include "platform/TemplatePlan.h"

#include "platform/Component.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace gc {
namespace {

using nlohmann::json;

// Template nesting deeper than this is taken for a template that places itself.
constexpr int kMaxTemplateDepth = 16;

// Faultless plans by resource path: templates, and the placings pools build.
struct Kept {
    std::unordered_map<std::string, std::shared_ptr<const TemplatePlan>> templates, placings;
};

Kept& Plans() {
    static Kept kept;
    return kept;
}

} // namespace

// Where a node or component stands below the plan's root, for messages: spelled out only when
// something is wrong (or may be at a build), so a description compiled without fault makes no
// text for it.
struct TemplatePlan::Where {
    // Places link to one another on the stack of the running Compile calls, so a Where must not be
    // stored in a step. A chain two deep reads like ".children[2].components[0]".
    const Where* up = nullptr;  // the enclosing place (none: the root itself)
    const char* list = nullptr; // and the list in it, ".children" or ".components"
    std::size_t index = 0;
    std::string Text() const { return up ? up->Text() + list + "[" + std::to_string(index) + "]" : std::string(); }
};

// An absent key is no fault and leaves count at 0, which tells ApplyKeys to keep the node's own
// values. With n = 3 two or three entries pass, with n = 2 exactly two: "pos": [4, 5] gives count
// 2 and leaves out[2] alone.
bool TemplatePlan::ReadVec(const json& desc, const char* key, float* out, std::size_t n, std::size_t& count,
                           const Where& where, std::string& message) {
    auto it = desc.find(key);
    if (it == desc.end()) return true;
    if (!it->is_array() || it->size() < n - (n == 3 ? 1 : 0) || it->size() > n) {
        message = where.Text() + "." + key + ": expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) {
            message = where.Text() + "." + key + "[" + std::to_string(i) + "]: not a number";
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    count = it->size();
    return true;
}

// desc must lie inside doc: the steps point into it and doc_ is what keeps it alive. The body runs
// after the members have their defaults, so Compile can raise height_ and clear faultless_.
TemplatePlan::TemplatePlan(Doc doc, const json& desc, std::string root, int depth)
    : doc_(std::move(doc)), root_(std::move(root)) {
    Compile(top_, desc, Where{}, depth);
}

std::shared_ptr<const TemplatePlan> TemplatePlan::ForTemplate(const std::string& path, int depth, std::string& failure) {
    if (depth > kMaxTemplateDepth) {
        failure = ": templates nest too deeply (does \"" + path + "\" place itself?)";
        return nullptr;
    }
    // With height h at depth d the innermost template sits at depth d + h - 1, which may be at
    // most 16. A plan of height 3 is reused at depth 14 (14 + 3 = 17) but not at depth 15.
    auto& kept = Plans().templates;
    // A kept plan serves wherever its own nesting still fits under the limit; deeper, it is
    // compiled again and meets the limit where reading the description would.
    if (auto it = kept.find(path); it != kept.end() && depth + it->second->height_ <= kMaxTemplateDepth + 1)
        return it->second;
    if (!Paths::IsSafeResourcePath(path)) {
        failure = ": bad resource path \"" + path + "\"";
        return nullptr;
    }
    std::string loadError;
    const Doc* doc = Resources::Document("templates/" + path + ".json", &loadError);
    if (!doc) {
        failure = ": " + loadError;
        return nullptr;
    }
    // The plan's own nodes are one level further in, so the templates they place are looked up at
    // depth + 1. That increment is what ends a template that places itself.
    auto plan = std::make_shared<const TemplatePlan>(*doc, **doc, path, depth + 1);
    // A faulty plan is still returned, so that building it reports the fault, but it is not kept:
    // the next request compiles it again.
    if (plan->faultless_) kept.insert_or_assign(path, plan);
    return plan;
}

std::shared_ptr<const TemplatePlan> TemplatePlan::ForPlacing(const std::string& path, std::string& failure) {
    auto& kept = Plans().placings;
    if (auto it = kept.find(path); it != kept.end()) return it->second;
    // Asked first for its failure text alone, since a plan built below would report the same
    // trouble only at Build. When the template is faultless this also keeps it, and the
    // constructor's own lookup finds it there.
    if (!ForTemplate(path, 0, failure)) return nullptr;
    // Nodes built from this plan have the small {"template": path} object as their root's build
    // description, not the template's body.
    const auto placing = std::make_shared<const json>(json{{"template", path}});
    auto plan = std::make_shared<const TemplatePlan>(placing, *placing, path, 0);
    if (plan->faultless_) kept.emplace(path, plan);
    return plan;
}

// Both maps have to go together, because a placing holds its template's plan in step.base and
// would go on building from the old document. Plans still held by callers stay valid through their
// shared pointers.
void TemplatePlan::ClearCache() {
    Plans().templates.clear();
    Plans().placings.clear();
}

// Called at most once per plan, as compiling ends at the first fault. What the step has gathered
// so far stays in it, for the build to replay.
void TemplatePlan::Fail(NodeStep& step, Fault fault, std::string message) {
    step.fault = fault;
    step.message = std::move(message);
    faultless_ = false;
}

void TemplatePlan::Compile(NodeStep& step, const json& desc, const Where& where, int depth) {
    step.desc = &desc;
    if (!desc.is_object()) return Fail(step, Fault::kBefore, where.Text() + ": a node must be an object");
    if (auto t = desc.find("template"); t != desc.end()) {
        if (!t->is_string()) return Fail(step, Fault::kBefore, where.Text() + ".template: not a text");
        std::string failure;
        // The failure text begins with ": ", so it reads on from this node's place. depth is
        // passed on unchanged through children; it grows with templates, not with tree levels.
        step.base = ForTemplate(t->get_ref<const std::string&>(), depth, failure);
        if (!step.base) return Fail(step, Fault::kBefore, where.Text() + failure);
        // Raised before the fault check, and the largest value over the whole tree wins: placing
        // templates of heights 1 and 3 makes this plan's height 4.
        height_ = std::max(height_, step.base->height_ + 1);
        // A template with a fault fails inside; nothing after it is reached.
        if (!step.base->faultless_) {
            faultless_ = false;
            return;
        }
    }
    if (!CompileKeys(step, desc, where)) return;

    if (auto comps = desc.find("components"); comps != desc.end()) {
        if (!comps->is_array()) return Fail(step, Fault::kComponents, where.Text() + ".components: expected an array");
        step.components.reserve(comps->size());
        for (std::size_t i = 0; i < comps->size(); ++i) {
            const json& c = (*comps)[i];
            const auto t = c.find("type"); // no entry when c is not an object
            if (t == c.end() || !t->is_string())
                return Fail(step, Fault::kComponents,
                            Where{&where, ".components", i}.Text() + ": a component needs a \"type\" text");
            const std::string& type = t->get_ref<const std::string&>();
            // The plan keeps this pointer, so the registry's entry must stay where it is for as
            // long as the plan is used.
            const ComponentRegistry::Factory* make = ComponentRegistry::Find(type);
            if (!make)
                return Fail(step, Fault::kComponents,
                            Where{&where, ".components", i}.Text() + ": unknown component type \"" + type + "\"");
            ComponentStep& cs = step.components.emplace_back();
            cs.make = make;
            cs.type = &type;
            cs.fields = &c;
            // An "enabled" that is not a boolean is passed over, and the component keeps the state
            // its maker gave it.
            if (auto en = c.find("enabled"); en != c.end() && en->is_boolean()) cs.enabled = en->get<bool>();
        }
    }
    if (auto kids = desc.find("children"); kids != desc.end()) {
        if (!kids->is_array()) return Fail(step, Fault::kChildren, where.Text() + ".children: expected an array");
        step.children.reserve(kids->size());
        for (std::size_t i = 0; i < kids->size(); ++i) {
            NodeStep& child = step.children.emplace_back();
            Compile(child, (*kids)[i], Where{&where, ".children", i}, depth);
            if (!faultless_) return; // the child's build fails at its fault, and this one's with it
        }
    }
}

// The order of the checks matters: keys read before a fault are already in the step and are
// applied before the build fails.
bool TemplatePlan::CompileKeys(NodeStep& step, const json& desc, const Where& where) {
    if (auto it = desc.find("name"); it != desc.end()) {
        if (!it->is_string()) {
            Fail(step, Fault::kKeys, where.Text() + ".name: not a text");
            return false;
        }
        step.name = &it->get_ref<const std::string&>();
    }
    if (auto it = desc.find("layer"); it != desc.end()) {
        auto fault = [&] { return where.Text() + ".layer: expected a layer number 0 to 31 or a defined layer name"; };
        // Anything but a text or an integer becomes -1 and so a fault, 3.0 included, because JSON
        // holds it as a floating-point number.
        const int layer = it->is_string() ? Layers::NameToLayer(it->get_ref<const std::string&>())
                          : it->is_number_integer() ? it->get<int>()
                                                    : -1;
        if (layer < 0 || layer > 31) {
            Fail(step, Fault::kKeys, fault());
            return false;
        }
        if (it->is_string()) {
            step.layerName = &it->get_ref<const std::string&>();
            // Spelled out now because the Where chain is gone by the time a build may need it.
            step.layerFault = fault();
        } else {
            step.layer = layer;
        }
    }
    // Unlike the other keys, a tag of the wrong type is ignored without a fault.
    if (auto it = desc.find("tag"); it != desc.end() && it->is_string()) step.tag = &it->get_ref<const std::string&>();
    std::string message;
    if (!ReadVec(desc, "pos", step.pos, 3, step.posCount, where, message) ||
        !ReadVec(desc, "scale", step.scale, 2, step.scaleCount, where, message)) {
        Fail(step, Fault::kKeys, std::move(message));
        return false;
    }
    // Set once both vectors are good. A bad scale therefore leaves a good position unapplied too,
    // while a bad "rot" still lets both be applied.
    step.place = true;
    if (auto it = desc.find("rot"); it != desc.end()) {
        if (!it->is_number()) {
            Fail(step, Fault::kKeys, where.Text() + ".rot: not a number");
            return false;
        }
        step.rot = it->get<float>();
    }
    if (auto it = desc.find("active"); it != desc.end()) {
        if (!it->is_boolean()) {
            Fail(step, Fault::kKeys, where.Text() + ".active: expected true or false");
            return false;
        }
        step.active = it->get<bool>();
    }
    return true;
}

std::unique_ptr<Node> TemplatePlan::Build(std::string& error) const { return BuildNode(top_, error); }

std::unique_ptr<Node> TemplatePlan::BuildNode(const NodeStep& step, std::string& error) const {
    auto fail = [&] {
        error = root_ + step.message;
        return nullptr;
    };
    if (step.fault == Fault::kBefore) return fail();
    // A new node takes its name as it is made; a placed template's root is renamed.
    std::unique_ptr<Node> node = step.base ? step.base->Build(error)
                                           : Node::CreateDetached(step.name ? *step.name : std::string("Node"));
    if (!node || !ApplyKeys(*node, step, error)) return nullptr;
    // Checked after ApplyKeys, so the keys read before the faulty one have taken effect on the
    // node that is now dropped.
    if (step.fault == Fault::kKeys) return fail();
    // This pointer shares ownership of the whole document but points at this node's part, so the
    // description outlives the plan if need be. For a placed template it replaces the description
    // set by the template's build.
    node->SetBuildDesc(Doc(doc_, step.desc));
    for (const ComponentStep& cs : step.components) {
        auto comp = (*cs.make)();
        // Set before Load and AddComponent, so both meet the component in its described state.
        if (cs.enabled) comp->SetEnabled(*cs.enabled);
        comp->Load(*cs.fields);
        node->AddComponent(std::move(comp), *cs.type);
    }
    if (step.fault == Fault::kComponents) return fail();
    for (const NodeStep& c : step.children) {
        auto child = BuildNode(c, error);
        if (!child) return nullptr;
        node->AdoptChild(std::move(child));
    }
    if (step.fault == Fault::kChildren) return fail();
    return node;
}

bool TemplatePlan::ApplyKeys(Node& node, const NodeStep& step, std::string& error) const {
    if (step.base && step.name) node.SetName(*step.name);
    if (step.layerName) {
        // Looked up again because layer names can change after compiling; even a faultless plan
        // can fail here.
        const int layer = Layers::NameToLayer(*step.layerName);
        if (layer < 0 || layer > 31) {
            error = root_ + step.layerFault;
            return false;
        }
        node.SetLayer(layer);
    } else if (step.layer >= 0) {
        node.SetLayer(step.layer);
    }
    if (step.tag) node.SetTag(*step.tag);
    // False only after a fault in the position or scale, and then rotation and active were not
    // read either.
    if (!step.place) return true;
    // Starting from the node's present values lets a placing override part of a template: a root
    // at (1, 2, 3) placed with "pos": [4, 5] ends at (4, 5, 3).
    const Vec3 p = node.LocalPosition();
    const Vec2 s = node.LocalScale();
    float pos[3] = {p.x, p.y, p.z};
    float scale[2] = {s.x, s.y};
    std::copy_n(step.pos, step.posCount, pos);
    std::copy_n(step.scale, step.scaleCount, scale);
    node.SetLocalPosition({pos[0], pos[1], pos[2]});
    node.SetLocalScale({scale[0], scale[1]});
    if (step.rot) node.SetLocalRotation(*step.rot);
    if (step.active) node.SetActive(*step.active);
    return true;
}

} // namespace gc
