#pragma once
// The battle scene's world-space labels: ShowTip puts a pooled "WorldTip" with a number on the
// street under this object.
#include "core/SceneService.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class WorldCanvas : public SceneService<WorldCanvas, false> {
public:
    gc::Ref<gc::Node> Tip; // child "Tip"

    void Awake() override;
    // Nothing for lv 0; otherwise a "WorldTip" at (pos.x, 0.1, pos.z) reading lv.
    void ShowTip(gc::Vec3 pos, float lv);
};
