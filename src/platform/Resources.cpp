#include "platform/Resources.h"

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Scene.h"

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
    static std::map<std::string, std::shared_ptr<const json>> cache;
    return cache;
}

using Doc = std::shared_ptr<const json>;

// Template nesting deeper than this is taken for a template that places itself.
constexpr int kMaxTemplateDepth = 16;

// Where a node or component stands in what is being built, for messages: spelled out only when
// something is wrong, so a tree built without fault makes no text for it.
struct Where {
    const std::string* root = nullptr; // the outermost place (a template, a scene's root)
    const Where* up = nullptr;         // below the root: the enclosing place
    const char* list = nullptr;        // and the list in it, ".children" or ".components"
    std::size_t index = 0;
    std::string Text() const { return up ? up->Text() + list + "[" + std::to_string(index) + "]" : *root; }
};

// The parsed document of an asset file, read on first use and kept; null, with the reason, when
// it is missing or not valid JSON.
const Doc* Document(const std::string& file, std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return &it->second;
    const std::string full = Paths::AssetsDir() + "/" + file;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        if (error) *error = "missing asset " + full;
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "damaged asset " + full + " (not valid JSON)";
        return nullptr;
    }
    return &cache.emplace(file, std::make_shared<const json>(std::move(doc))).first->second;
}

bool ReadVec(const json& j, const char* key, float* out, std::size_t n, const Where& where, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() < n - (n == 3 ? 1 : 0) || it->size() > n) {
        error = where.Text() + "." + key + ": expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) {
            error = where.Text() + "." + key + "[" + std::to_string(i) + "]: not a number";
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// Applies the node keys (name, active, layer, tag, transform) found in desc.
bool ApplyNodeKeys(Node& node, const json& desc, const Where& where, std::string& error) {
    if (auto it = desc.find("name"); it != desc.end()) {
        if (!it->is_string()) {
            error = where.Text() + ".name: not a text";
            return false;
        }
        node.SetName(it->get<std::string>());
    }
    if (auto it = desc.find("layer"); it != desc.end()) {
        const int layer = it->is_string() ? Layers::NameToLayer(it->get<std::string>())
                          : it->is_number_integer() ? it->get<int>()
                                                    : -1;
        if (layer < 0 || layer > 31) {
            error = where.Text() + ".layer: expected a layer number 0 to 31 or a defined layer name";
            return false;
        }
        node.SetLayer(layer);
    }
    if (auto it = desc.find("tag"); it != desc.end() && it->is_string()) node.SetTag(it->get<std::string>());
    Vec3 p = node.LocalPosition();
    float pos[3] = {p.x, p.y, p.z};
    float scale[2] = {node.LocalScale().x, node.LocalScale().y};
    if (!ReadVec(desc, "pos", pos, 3, where, error) || !ReadVec(desc, "scale", scale, 2, where, error)) return false;
    node.SetLocalPosition({pos[0], pos[1], pos[2]});
    node.SetLocalScale({scale[0], scale[1]});
    if (auto it = desc.find("rot"); it != desc.end()) {
        if (!it->is_number()) {
            error = where.Text() + ".rot: not a number";
            return false;
        }
        node.SetLocalRotation(it->get<float>());
    }
    if (auto it = desc.find("active"); it != desc.end()) {
        if (!it->is_boolean()) {
            error = where.Text() + ".active: expected true or false";
            return false;
        }
        node.SetActive(it->get<bool>());
    }
    return true;
}

std::unique_ptr<Node> BuildNode(const Doc& doc, const json& desc, const Where& where, std::string& error, int depth);

std::unique_ptr<Node> BuildFromTemplate(const std::string& path, const Where& where, std::string& error, int depth) {
    if (depth > kMaxTemplateDepth) {
        error = where.Text() + ": templates nest too deeply (does \"" + path + "\" place itself?)";
        return nullptr;
    }
    if (!Paths::IsSafeResourcePath(path)) {
        error = where.Text() + ": bad resource path \"" + path + "\"";
        return nullptr;
    }
    std::string loadError;
    const Doc* doc = Document("templates/" + path + ".json", &loadError);
    if (!doc) {
        error = where.Text() + ": " + loadError;
        return nullptr;
    }
    return BuildNode(*doc, **doc, Where{&path}, error, depth + 1);
}

std::unique_ptr<Node> BuildNode(const Doc& doc, const json& desc, const Where& where, std::string& error, int depth) {
    if (!desc.is_object()) {
        error = where.Text() + ": a node must be an object";
        return nullptr;
    }
    std::unique_ptr<Node> node;
    if (auto t = desc.find("template"); t != desc.end()) {
        if (!t->is_string()) {
            error = where.Text() + ".template: not a text";
            return nullptr;
        }
        node = BuildFromTemplate(t->get_ref<const std::string&>(), where, error, depth);
        if (!node) return nullptr;
    } else {
        node = Node::CreateDetached("Node");
    }
    if (!ApplyNodeKeys(*node, desc, where, error)) return nullptr;
    node->SetBuildDesc(Doc(doc, &desc));

    if (auto comps = desc.find("components"); comps != desc.end()) {
        if (!comps->is_array()) {
            error = where.Text() + ".components: expected an array";
            return nullptr;
        }
        for (std::size_t i = 0; i < comps->size(); ++i) {
            const json& c = (*comps)[i];
            const Where cw{nullptr, &where, ".components", i};
            const auto t = c.find("type"); // no entry when c is not an object
            if (t == c.end() || !t->is_string()) {
                error = cw.Text() + ": a component needs a \"type\" text";
                return nullptr;
            }
            const std::string& type = t->get_ref<const std::string&>();
            auto comp = ComponentRegistry::Create(type);
            if (!comp) {
                error = cw.Text() + ": unknown component type \"" + type + "\"";
                return nullptr;
            }
            if (auto en = c.find("enabled"); en != c.end() && en->is_boolean()) comp->SetEnabled(en->get<bool>());
            comp->Load(c);
            node->AddComponent(std::move(comp), type);
        }
    }
    if (auto kids = desc.find("children"); kids != desc.end()) {
        if (!kids->is_array()) {
            error = where.Text() + ".children: expected an array";
            return nullptr;
        }
        for (std::size_t i = 0; i < kids->size(); ++i) {
            auto child = BuildNode(doc, (*kids)[i], Where{nullptr, &where, ".children", i}, error, depth);
            if (!child) return nullptr;
            node->AdoptChild(std::move(child));
        }
    }
    return node;
}

// Puts a built tree under parent (null: a root of the active scene) and wakes it.
Node* Place(std::unique_ptr<Node> node, Node* parent) {
    Node* raw = node.get();
    if (parent) {
        parent->AdoptChild(std::move(node));
    } else {
        Engine::Inst().Scenes().ActiveScene().AddRoot(std::move(node));
    }
    raw->NotifyActivated();
    return raw;
}

} // namespace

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
    errno = 0;
    if (in) data << in.rdbuf();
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
    const Doc own = std::make_shared<const json>(desc);
    return BuildNode(own, *own, Where{&where}, error, 0);
}

Node* Resources::Copy(const Node& original, Node* parent) {
    const auto& desc = original.BuildDesc();
    if (!desc) {
        Log::Error("node \"" + original.Name() + "\" was made by code, not from a template or scene, and cannot be copied");
        return nullptr;
    }
    std::string error;
    const std::string where = "copy of \"" + original.Name() + "\"";
    auto node = BuildNode(desc, *desc, Where{&where}, error, 0);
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
    node->SetActive(original.ActiveSelf());
    return Place(std::move(node), parent);
}

bool Resources::HasTemplate(const std::string& path) {
    return Paths::IsSafeResourcePath(path) && LoadJson("templates/" + path + ".json") != nullptr;
}

Node* Resources::Instantiate(const std::string& path, Node* parent) {
    std::string error;
    const std::string where = "template \"" + path + "\"";
    auto node = BuildFromTemplate(path, Where{&where}, error, 0);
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
    const json* doc = LoadJson("scenes/" + name + ".json", &error);
    if (!doc) return false;
    auto roots = doc->find("roots");
    if (!doc->is_object() || roots == doc->end() || !roots->is_array()) {
        error = "scene " + name + ": expected {\"roots\": [...]}";
        return false;
    }
    std::vector<std::unique_ptr<Node>> built;
    for (std::size_t i = 0; i < roots->size(); ++i) {
        const std::string where = "scene " + name + ".roots[" + std::to_string(i) + "]";
        auto node = BuildNode(Cache()["scenes/" + name + ".json"], (*roots)[i], Where{&where}, error, 0);
        if (!node) return false;
        built.push_back(std::move(node));
    }
    if (!activate) return true;
    std::vector<Node*> added;
    for (auto& n : built) {
        added.push_back(n.get());
        scene.AddRoot(std::move(n));
    }
    for (Node* n : added) n->NotifyActivated();
    return true;
}

void Resources::ClearCache() { Cache().clear(); }

} // namespace gc
