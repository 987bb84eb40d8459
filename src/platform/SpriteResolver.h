#pragma once
// Picks the picture of the sprite renderer (or image) on its node by category and label, the
// way a skin swaps every part of a character at once: the picture is
// "<library>/<category>_<label>". A label without a picture leaves the part's picture as it was
// (the missing picture is reported once).
//
// Template values: "library" (resource folder), "category", "label".
#include "platform/Component.h"

#include <string>

namespace gc {

class SpriteResolver : public Component {
public:
    const std::string& Library() const { return library_; }
    const std::string& GetCategory() const { return category_; }
    const std::string& GetLabel() const { return label_; }
    // The picture path the category and label name ("" without a library or category).
    std::string SpritePath() const;
    void SetCategoryAndLabel(const std::string& category, const std::string& label);

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

private:
    void Resolve();
    std::string library_, category_, label_;
};

} // namespace gc
