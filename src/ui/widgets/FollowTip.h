#pragma once
// A world-space bar that turns to face the main camera every frame (keeping its own x when
// IsIgnoreX), with an optional fill "Progress/ProgressValue" and text "Num".
#include "platform/Component.h"
#include "platform/Ref.h"

namespace gc {
class Image;
class Node;
class Text;
} // namespace gc

class FollowTip : public gc::Component {
public:
    gc::Ref<gc::Node> Cam;
    gc::Ref<gc::Image> ProgressValue;
    gc::Ref<gc::Text> Scale;
    bool IsIgnoreX = true;

    // "start/end" (whole numbers) and the fill start / end.
    void UpdateValue(float start, float end);
    // "NN%" and the fill progress.
    void UpdateValue(float progress);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Load(const nlohmann::json& fields) override;

private:
    void FindParts();
};
