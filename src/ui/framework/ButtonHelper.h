#pragma once
// The press feedback of a button: a short squeeze of its scale and the click sound. UITool calls
// Show when a press lands on its object.
//
// Template values: "IsChangeSize", "IsShowEffect" (both default true; carried for the
// templates, the feedback does not read them).
#include "platform/Math.h"
#include "platform/Ref.h"

#include "platform/Component.h"

namespace gc {
class Button;
class Node;
} // namespace gc

class ButtonHelper : public gc::Component {
public:
    bool IsChangeSize = true;
    bool IsShowEffect = true;
    gc::Ref<gc::Button> Btn;

    void Awake() override;
    // Completes a running tween of the object, punches its scale by -0.2 over 0.15 s and plays
    // the click sound.
    void Show();
    // A screen point to a point of the rectangle of target.
    static gc::Vec2 ScreenToUILocalPos(const gc::Node& target, gc::Vec2 mousePos);
    void Load(const nlohmann::json& fields) override;
};
