/*
 * Drives the bar's two layers through whichever fill component each node carries. Awake has to run
 * after Load, because it reads IsShowFull, and before RefreshValue, because it finds the fills.
 * The trail_ field keeps the trailing layer's fill between calls, so a new tween starts where the
 * last one had got to.
 */
#include "ui/widgets/ProgressUI.h"

#include "platform/Image.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "platform/WorldText.h"

namespace {

gc::Ref<gc::Node> Child(gc::Node* n, const char* path) { return gc::Ref<gc::Node>(n->Find(path)); }

} // namespace

void ProgressUI::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    gc::JsonFields::Read(fields, "IsShowFull", IsShowFull);
}

void ProgressUI::Awake() {
    ProgressValueSld = Child(node(), "ProgressValue/ProgressValue");
    SlowProgressValueSld = Child(node(), "ProgressValue");
    ProgressFullImg = Child(node(), "ProgressFull");
    ProgressScaleTmp = Child(node(), "ProgressScale");
    ProgressLvTmp = Child(node(), "ProgressLv");
    frontFill_.Find(ProgressValueSld.Get());
    trailFill_.Find(SlowProgressValueSld.Get());
    if (gc::Node* full = ProgressFullImg.Get()) full->SetActive(IsShowFull);
}

void ProgressUI::RefreshValue(float value) {
    frontFill_.Set(value);
    if (!IsShowFull) {
        // Two tweens must not write trail_ at once. If a hit to 0.3 comes while the trail is at
        // 0.8 on its way to 0.6, the new tween runs from 0.8 to 0.3.
        trailTween_.Kill();
        trailTween_ = gc::Tweens::To([this] { return trail_; },
                                     [this](float v) {
                                         trail_ = v;
                                         trailFill_.Set(v);
                                     },
                                     value, kTrailTime)
                          .SetTarget(this);
        return;
    }
    // The comparison is exact: 0.999 already hides the full mark.
    if (gc::Node* full = ProgressFullImg.Get()) full->SetActive(value == 1);
    trail_ = 1;
    trailFill_.Set(1);
}

void ProgressUI::SetScale(const std::string& info) {
    gc::Node* label = ProgressScaleTmp.Get();
    if (!label) return;
    if (auto* t = label->Get<gc::Text>()) t->SetText(info);
    else if (auto* w = label->Get<gc::WorldText>()) w->SetText(info);
}

void ProgressUI::Fill::Find(gc::Node* bar) {
    // A missing bar leaves both references empty, which turns Set into a no-op.
    image = bar ? bar->Get<gc::Image>() : nullptr;
    sprite = bar ? bar->Get<gc::SpriteRenderer>() : nullptr;
}

void ProgressUI::Fill::Set(float value) const {
    // The interface image wins if a node has both components.
    if (auto* i = image.Get()) i->SetFillAmount(value);
    else if (auto* s = sprite.Get()) s->SetFillAmount(value);
}
