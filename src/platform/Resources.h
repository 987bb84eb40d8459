#pragma once
// Data assets by resource path. Object templates live in assets/templates/<path>.json,
// scenes in assets/scenes/<name>.json, other data documents in assets/<file>.
//
// A node in a template or scene:
//   {"name": "Seat", "active": true, "layer": 19 (or a name defined in Layers), "tag": "", "pos": [x, y, z], "rot": deg,
//    "scale": [sx, sy], "components": [{"type": "GameSeat", "enabled": true, ...fields}],
//    "children": [ ...nodes ]}
// or {"template": "Gear/LevelGear", ...} to place a copy of another template; the keys given
// beside "template" replace the copy's name, active flag, layer and transform.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace gc {

class Node;
class Scene;

class Resources {
public:
    // The parsed document at assets/<file>, cached; null with a message in error when it is
    // missing or damaged.
    static const nlohmann::json* LoadJson(const std::string& file, std::string* error = nullptr);
    // The same document as kept: the nodes and plans built from it share it (see Copy).
    static const std::shared_ptr<const nlohmann::json>* Document(const std::string& file, std::string* error = nullptr);
    // The raw bytes of a binary asset: the generated assets folder's copy when there is one,
    // else the assets folder's. False, with the path tried, when neither exists or reading fails.
    static bool LoadBytes(const std::string& file, std::string& bytes, std::string* error = nullptr);
    // A new copy of the template at the resource path, under parent (null: a root of the
    // active scene). Null, with an error in the log, when the template is missing or damaged.
    static Node* Instantiate(const std::string& path, Node* parent = nullptr);
    static bool HasTemplate(const std::string& path);
    // A new copy of a node built from a template or scene, under parent (null: a root of the active
    // scene): rebuilt from the description it was built from, with the original's name, layer,
    // tag, active flag and local transform. Component values are the description's (what code
    // changed on the original since is not copied). Null, with an error in the log, for a node
    // made by code.
    static Node* Copy(const Node& original, Node* parent = nullptr);
    // Builds a node tree from its description without adding it to any scene.
    static std::unique_ptr<Node> Build(const nlohmann::json& desc, const std::string& where, std::string& error);
    // Fills the scene from assets/scenes/<name>.json; with activate false its components
    // are created but not woken (a trial build).
    static bool LoadScene(const std::string& name, Scene& scene, std::string& error, bool activate = true);
    static bool HasScene(const std::string& name);
    static void ClearCache();
};

} // namespace gc
