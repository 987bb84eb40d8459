/*
 * Loads asset files and turns JSON descriptions into nodes. Document parses a file once and caches
 * it; templates, scenes and copies are built through TemplatePlan, which shares ownership of the
 * description. Single trees are then put in place by Place, while LoadScene adds a whole set of
 * roots itself. In both cases nodes are attached first and activated afterwards.
 */
#include "platform/Resources.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/TemplatePlan.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace gc {
namespace {

using nlohmann::json;

// Documents are shared: the nodes built from one keep it alive for copies (Resources::Copy).
std::map<std::string, std::shared_ptr<const json>>& Cache() {
    // A map keeps its entries at fixed addresses, so the pointers Document hands out survive later
    // loads. They end with ClearCache.
    static std::map<std::string, std::shared_ptr<const json>> cache;
    return cache;
}

using Doc = std::shared_ptr<const json>;

// Puts a built tree under parent (null: a root of the active scene) and wakes it.
Node* Place(std::unique_ptr<Node> node, Node* parent) {
    Node* raw = node.get();
    if (parent) {
        parent->AdoptChild(std::move(node));
    } else {
        Engine::Inst().Scenes().ActiveScene().AddRoot(std::move(node));
    }
    // Comes after attaching, so code that wakes up already finds the node in its place in the
    // tree.
    raw->NotifyActivated();
    return raw;
}

} // namespace

const Doc* Resources::Document(const std::string& file, std::string* error) {
    auto& cache = Cache();
    // Only successful loads are stored; a missing or damaged file is read again at the next call.
    if (auto it = cache.find(file); it != cache.end()) return &it->second;
    const std::string full = Paths::AssetsDir() + "/" + file;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        if (error) *error = "missing asset " + full;
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsing with exceptions off gives a discarded value for bad text, which is tested below.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "damaged asset " + full + " (not valid JSON)";
        return nullptr;
    }
    return &cache.emplace(file, std::make_shared<const json>(std::move(doc))).first->second;
}

// The generated folder is searched first, so a file there hides one of the same name in the assets
// folder. Nothing is cached, and bytes is left unchanged on failure.
bool Resources::LoadBytes(const std::string& file, std::string& bytes, std::string* error) {
    std::error_code ec;
    std::string full = Paths::GeneratedAssetsDir() + "/" + file;
    if (!std::filesystem::exists(full, ec)) full = Paths::AssetsDir() + "/" + file;
    if (!std::filesystem::exists(full, ec)) {
        if (error) *error = "missing asset " + file + " (looked in " + Paths::GeneratedAssetsDir() + " and " +
                            Paths::AssetsDir() + ")";
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    std::stringstream data;
    // Cleared so that an error code left by some earlier call isn't reported as the reason here.
    errno = 0;
    if (in) data << in.rdbuf();
    // The test is on the input stream, not on data: copying an empty file sets data's fail bit,
    // yet it is a valid load of zero bytes.
    if (!in || in.bad() || std::filesystem::is_directory(full, ec)) {
        // There, but not readable: a folder in its place, no permission, a read error.
        const int code = std::filesystem::is_directory(full, ec) ? EISDIR : errno;
        if (error) *error = "cannot read " + full + (code ? std::string(": ") + std::strerror(code) : std::string());
        return false;
    }
    bytes = std::move(data).str();
    return true;
}

const json* Resources::LoadJson(const std::string& file, std::string* error) {
    const Doc* doc = Document(file, error);
    return doc ? doc->get() : nullptr;
}

std::unique_ptr<Node> Resources::Build(const json& desc, const std::string& where, std::string& error) {
    auto own = std::make_shared<const json>(desc);
    // Bound before own is moved; the move passes on the pointer, not the document, so the
    // reference stays good.
    const json& root = *own;
    return TemplatePlan(std::move(own), root, where, 0).Build(error);
}

// Rebuilds the node from its description rather than cloning it. Name, layer, tag, transform and
// active state are then taken from the original as it is now; this method carries over no other
// changes made since it was built.
Node* Resources::Copy(const Node& original, Node* parent) {
    const auto& desc = original.BuildDesc();
    if (!desc) {
        Log::Error("node \"" + original.Name() + "\" was made by code, not from a template or scene, and cannot be copied");
        return nullptr;
    }
    std::string error;
    auto node = TemplatePlan(desc, *desc, "copy of \"" + original.Name() + "\"", 0).Build(error);
    if (!node) {
        Log::Error(error);
        return nullptr;
    }
    node->SetName(original.Name());
    node->SetLayer(original.Layer());
    node->SetTag(original.Tag());
    node->SetLocalPosition(original.LocalPosition());
    node->SetLocalRotation(original.LocalRotation());
    node->SetLocalScale(original.LocalScale());
    // Set before Place, so the copy of an inactive node is already inactive when it is activated
    // in the tree.
    node->SetActive(original.ActiveSelf());
    return Place(std::move(node), parent);
}

bool Resources::HasTemplate(const std::string& path) {
    // The path is checked before it becomes a file name. A successful check also leaves the parsed
    // document in the cache.
    return Paths::IsSafeResourcePath(path) && LoadJson("templates/" + path + ".json") != nullptr;
}

Node* Resources::Instantiate(const std::string& path, Node* parent) {
    std::string error;
    const auto plan = TemplatePlan::ForTemplate(path, 0, error);
    if (!plan) {
        Log::Error("template \"" + path + "\"" + error);
        return nullptr;
    }
    auto node = plan->Build(error);
    if (!node) {
        Log::Error(error);
        return nullptr;
    }
    return Place(std::move(node), parent);
}

bool Resources::HasScene(const std::string& name) {
    return Paths::IsSafeResourcePath(name) && LoadJson("scenes/" + name + ".json") != nullptr;
}

bool Resources::LoadScene(const std::string& name, Scene& scene, std::string& error, bool activate) {
    if (!Paths::IsSafeResourcePath(name)) {
        error = "bad scene name \"" + name + "\"";
        return false;
    }
    const Doc* doc = Document("scenes/" + name + ".json", &error);
    if (!doc) return false;
    const json& desc = **doc;
    // On a value that isn't an object, find returns end(), so it may run before the type test.
    auto roots = desc.find("roots");
    if (!desc.is_object() || roots == desc.end() || !roots->is_array()) {
        error = "scene " + name + ": expected {\"roots\": [...]}";
        return false;
    }
    // All roots are built before one is added, so a failure halfway leaves the scene as it was.
    std::vector<std::unique_ptr<Node>> built;
    for (std::size_t i = 0; i < roots->size(); ++i) {
        const std::string where = "scene " + name + ".roots[" + std::to_string(i) + "]";
        auto node = TemplatePlan(*doc, (*roots)[i], where, 0).Build(error);
        if (!node) return false;
        built.push_back(std::move(node));
    }
    // Without activate this is a trial build: the nodes are destroyed on return and the scene is
    // unchanged.
    if (!activate) return true;
    std::vector<Node*> added;
    for (auto& n : built) {
        added.push_back(n.get());
        scene.AddRoot(std::move(n));
    }
    // A second pass, so that by the time the first root wakes all its fellow roots are in the
    // scene.
    for (Node* n : added) n->NotifyActivated();
    return true;
}

// Pointers from LoadJson and Document are invalid after this, but documents still shared by others
// live on.
void Resources::ClearCache() {
    TemplatePlan::ClearCache();
    Cache().clear();
}

} // namespace gc
