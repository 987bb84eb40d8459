#pragma once
// The timed boost of one magic cube: while it runs the cube's bonus counts, its remaining time
// is stored in the cube record every frame, and its red point is off.
#include "core/BaseBuff.h"

class CubeBuff : public BaseBuff {
public:
    CubeBuff(std::string name, float d, int index, std::function<void()> startCB = nullptr,
             std::function<void(float)> updataCB = nullptr, std::function<void()> endCB = nullptr);

    int Index; // the cube slot, 0 to 2

    void Start() override;
    void Update(float time) override;
    void End() override;
};
