#pragma once
// A floating label (damage numbers and similar pop-ups), taken from the object pool. Each time it
// is taken it pops to full size, rises by LocalH (times a random 0.8–1.2) in 0.4 s with the
// template's ease while drifting sideways up to 50 units, and fades out between 0.3 and 0.4 s
// when IsHide. Heights and drifts are interface units; a label in the world (under a world
// object rather than a canvas) takes 100 of them per world unit, like the art.
//
// Template values: "ease" (an ease name), "LocalH", "IsHide".
#include "platform/Colorable.h"
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"

#include <string>
#include <vector>

class Tip : public gc::Component {
public:
    static constexpr float kRiseTime = 0.4f, kFadeAt = 0.3f, kFadeTime = 0.1f, kDrift = 50;

    gc::Ref<gc::Node> TipTra; // child "Tip"; its first child carries the text
    std::vector<gc::Ref<gc::Component>> AllGraphics; // every picture and text under "Tip"
    gc::TweenHandle sequence;
    gc::Ease ease = gc::Ease::OutQuad;
    float LocalH = 100;
    bool IsHide = true;

    void Init(const std::string& s, float h, gc::Color color);
    void Init(const std::string& s, gc::Color color);
    void Init(const std::string& s);

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    // World units per interface unit at this label's place.
    float UnitScale() const;
};
