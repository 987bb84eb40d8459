#pragma once
// The revival offer when the car dies (a stand-in until the result screens exist): it counts
// down 10 seconds of real time (the game is frozen meanwhile), then asks the rewarded video
// "Rebirth" and calls back once with whether it was watched; then it closes.
#include "ui/framework/BasePanel.h"

#include <functional>

class DeathPanel : public BasePanel {
public:
    static constexpr int kCountdown = 10;

    void Init() override;
    void Show(std::function<void(bool)> cb);

private:
    gc::Routine ICountdown(std::function<void(bool)> cb);
};
