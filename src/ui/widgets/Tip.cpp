/*
 * Plays a floating label: each enable resets the "Tip" child, then lets it rise, drift sideways
 * and, with IsHide, fade out. Load reads the template values, Awake gathers the graphics to fade,
 * and OnEnable builds the tween sequence from both. Init writes the label. The rise reads LocalH
 * when it is built, so a height passed to Init takes effect at the next enable, not in a rise
 * already running.
 */
#include "ui/widgets/Tip.h"

#include "core/SceneExtension.h"
#include "platform/Image.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "platform/WorldText.h"

namespace {

// The label text of the first child of "Tip", interface or world.
void WriteLabel(gc::Node* tip, const std::string* text, const gc::Color* color) {
    // Only the first child is written. A null text or color leaves that part of the label as it
    // was.
    gc::Node* label = tip && tip->ChildCount() > 0 ? tip->Child(0) : nullptr;
    if (!label) return;
    if (auto* t = label->Get<gc::Text>()) {
        if (text) t->SetText(*text);
        if (color) t->SetColor(*color);
    } else if (auto* w = label->Get<gc::WorldText>()) {
        if (text) w->SetText(*text);
        if (color) w->SetColor(*color);
    }
}

gc::Colorable* AsColorable(gc::Component* c) { return dynamic_cast<gc::Colorable*>(c); }

} // namespace

void Tip::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    std::string easeName;
    gc::JsonFields::Read(fields, "ease", easeName);
    // An unknown or missing name keeps the default ease.
    if (auto e = gc::EaseFromName(easeName)) ease = *e;
    gc::JsonFields::Read(fields, "LocalH", LocalH);
    gc::JsonFields::Read(fields, "IsHide", IsHide);
}

void Tip::Awake() {
    TipTra = node()->Find("Tip");
    AllGraphics.clear();
    if (!TipTra) return;
    SceneExtension::Visit(TipTra.Get(), [this](gc::Node* n) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            gc::Component* c = n->ComponentAt(i);
            // Picks out the drawable component types, since the fade needs the components
            // themselves and not their nodes.
            if (dynamic_cast<gc::Image*>(c) || dynamic_cast<gc::Text*>(c) || dynamic_cast<gc::WorldText*>(c) ||
                dynamic_cast<gc::SpriteRenderer*>(c))
                AllGraphics.emplace_back(c);
        }
    });
}

float Tip::UnitScale() const {
    const gc::Node* tip = TipTra.Get();
    // Heights and drifts are given in interface units. A tip without a rectangle is in the world,
    // where 100 of them make one unit, so a height of 50 becomes 0.5.
    return tip && tip->Get<gc::RectTransform>() ? 1.0f : 0.01f;
}

void Tip::OnEnable() {
    gc::Node* tip = TipTra.Get();
    if (!tip) return;
    tip->SetLocalPosition({});
    tip->SetLocalScale({0, 0});
    // An earlier run may have faded these to 0, so a tip enabled again would stay invisible
    // without this.
    for (const auto& g : AllGraphics)
        if (auto* c = AsColorable(g.Get())) SceneExtension::SetColora(c, 1);
    // Stops the previous run, which would otherwise keep moving and fading the tip along with the
    // new one.
    sequence.Kill();
    sequence = gc::Tweens::Sequence().SetTarget(this);
    tip->SetLocalScale({1, 1});
    const float unit = UnitScale();
    // With LocalH 100 the tip ends between 80 and 120 units up, so tips shown together spread out.
    // Rise and drift are both inserted at 0 and run side by side.
    sequence.Insert(0, gc::Tweens::LocalMoveY(tip, LocalH * gc::Random::Range(0.8f, 1.2f) * unit, kRiseTime).SetEase(ease));
    sequence.Insert(0, gc::Tweens::LocalMoveX(tip, gc::Random::Range(-kDrift, kDrift) * unit, kRiseTime));
    if (IsHide)
        for (const auto& g : AllGraphics)
            if (g) sequence.Insert(kFadeAt, gc::Tweens::Fade(g.Get(), 0, kFadeTime));
}

void Tip::Init(const std::string& s, float h, gc::Color color) {
    LocalH = h;
    Init(s, color);
}

void Tip::Init(const std::string& s, gc::Color color) { WriteLabel(TipTra.Get(), &s, &color); }

void Tip::Init(const std::string& s) { WriteLabel(TipTra.Get(), &s, nullptr); }
