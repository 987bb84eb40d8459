#pragma once
// A bar with a value between a minimum and a maximum, left to right: its fill stretches to the
// value and its handle sits at it. A press or a drag on it sets the value under the pointer
// (when interactable); listeners hear every change.
//
// Template values: "value", "minValue" (0), "maxValue" (1), "wholeNumbers", "fill" (child
// path, default "Fill Area/Fill"), "handle" (default "Handle Slide Area/Handle"), and those of
// Selectable.
#include "platform/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace gc {

class Slider : public Selectable {
public:
    float Value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); listeners hear a change.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    void SetRange(float min, float max);
    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    void OnPointerDown(const PointerEventData& e) override;
    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEventData& e) override;
    void Load(const nlohmann::json& fields) override;
    void Awake() override;

private:
    void FromPointer(Vec2 screen);
    void Show();

    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    std::string fillPath_ = "Fill Area/Fill", handlePath_ = "Handle Slide Area/Handle";
    std::vector<std::function<void(float)>> listeners_;
};

} // namespace gc
