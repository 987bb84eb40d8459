#pragma once
// A two-layer progress bar (fight units' HP bars): the front bar "ProgressValue/ProgressValue"
// jumps to the value, the trailing bar "ProgressValue" follows it in 0.15 s (the damage trail),
// "ProgressFull" shows at a full bar when IsShowFull (the trail then stays full), "ProgressScale"
// is the label and "ProgressLv" a level text. The bars may be interface images or world sprites
// (a world-space bar over a unit); either shows its value as a horizontal fill.
//
// Template value: "IsShowFull".
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"

#include <string>

namespace gc {
class Image;
class SpriteRenderer;
} // namespace gc

class ProgressUI : public gc::Component {
public:
    static constexpr float kTrailTime = 0.15f;

    gc::Ref<gc::Node> ProgressValueSld;     // front bar
    gc::Ref<gc::Node> SlowProgressValueSld; // trailing bar
    gc::Ref<gc::Node> ProgressFullImg;
    gc::Ref<gc::Node> ProgressScaleTmp;
    gc::Ref<gc::Node> ProgressLvTmp;
    bool IsShowFull = false;

    void RefreshValue(float value);
    void SetScale(const std::string& info);

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

private:
    // A bar's fill: its interface image, or else its world sprite, found once when the bar wakes
    // (the trailing bar's fill is set in every frame of its tween).
    struct Fill {
        gc::Ref<gc::Image> image;
        gc::Ref<gc::SpriteRenderer> sprite;
        void Find(gc::Node* bar);
        void Set(float value) const;
    };
    Fill frontFill_, trailFill_;
    float trail_ = 1;
    gc::TweenHandle trailTween_;
};
