/*
 * Answers a press with a scale punch and a sound, and converts screen points to a node's local
 * ones.
 */
#include "ui/framework/ButtonHelper.h"

#include "fx/AudioControl.h"
#include "platform/Button.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Tweens.h"
#include "platform/UiPoints.h"

#include <nlohmann/json.hpp>

void ButtonHelper::Awake() { Btn = node()->Get<gc::Button>(); }

void ButtonHelper::Show() {
    // Finishing the running punch first lets a second press within 0.15 s start from the resting
    // scale, not a squeezed one.
    gc::Tweens::Complete(node());
    gc::Tweens::PunchScale(node(), {-0.2f, -0.2f}, 0.15f, 1, 0);
    AudioControl::ShowSFX("点击按钮音效", 2);
}

gc::Vec2 ButtonHelper::ScreenToUILocalPos(const gc::Node& target, gc::Vec2 mousePos) {
    return gc::UiPoints::ScreenToLocal(target, mousePos);
}

void ButtonHelper::Load(const nlohmann::json& fields) {
    gc::JsonFields::Read(fields, "IsChangeSize", IsChangeSize);
    gc::JsonFields::Read(fields, "IsShowEffect", IsShowEffect);
}
