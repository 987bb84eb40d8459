/*
 * Builds a picture path from library, category and label and hands it to the node's renderer. Load
 * only stores the three parts; Awake and every later SetCategoryAndLabel resolve them.
 */
#include "platform/SpriteResolver.h"

#include "platform/Image.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"

namespace gc {

std::string SpriteResolver::SpritePath() const {
    if (library_.empty() || category_.empty()) return {};
    return library_ + "/" + category_ + "_" + label_;
}

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    category_ = category;
    label_ = label;
    Resolve();
}

void SpriteResolver::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    JsonFields::Read(fields, "library", library_);
    JsonFields::Read(fields, "category", category_);
    JsonFields::Read(fields, "label", label_);
}

void SpriteResolver::Awake() { Resolve(); }

void SpriteResolver::Resolve() {
    const std::string path = SpritePath();
    if (path.empty() || !node()) return;
    // Checked before assigning, because SetSpritePath on a SpriteRenderer would replace the
    // current picture with null. A sprite renderer is preferred over an image when the node has
    // both.
    if (!Sprites::Find(path)) return; // reported once by Sprites
    if (auto* renderer = node()->Get<SpriteRenderer>()) renderer->SetSpritePath(path);
    else if (auto* image = node()->Get<Image>()) image->SetSpritePath(path);
}

} // namespace gc
