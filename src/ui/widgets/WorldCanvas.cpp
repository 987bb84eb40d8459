/*
 * Shows a number on the street by taking a pooled label, placing it and writing its text before
 * switching it on.
 */
#include "ui/widgets/WorldCanvas.h"

#include "core/SceneExtension.h"
#include "fx/Pool_OBJ.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/WorldText.h"

void WorldCanvas::Awake() {
    SceneService::Awake();
    Tip = node()->Find("Tip");
}

void WorldCanvas::ShowTip(gc::Vec3 pos, float lv) {
    if (lv == 0) return;
    gc::Node* tip = Pool_OBJ::GetResources("WorldTip", node());
    if (!tip) return;
    tip->SetPosition({pos.x, 0.1f, pos.z});
    if (gc::Node* label = tip->Find("Tip/Text")) {
        const std::string text = SceneExtension::ToNumString(lv, 1);
        // The label may carry either kind of text; world text is tried first.
        if (auto* w = label->Get<gc::WorldText>()) w->SetText(text);
        else if (auto* t = label->Get<gc::Text>()) t->SetText(text);
    }
    tip->SetActive(true);
}
