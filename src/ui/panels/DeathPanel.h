#pragma once
// The revival offer, opened the first time the car is destroyed in a fight (the game is already
// paused). It counts down 10 seconds of real time ("Root/Time", with the radial fill
// "Root/Value" running out); its offer button "Root/FreePower" asks for the "Rebirth" video.
// The battle hears exactly one answer through FinishCB: true after a watched video; false after
// the close button "Root/Close", a video not watched, or the end of the countdown.
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TweenHandle.h"
#include "ui/framework/BasePanel.h"

#include <functional>

namespace gc {
class Button;
class Image;
class Node;
class Text;
} // namespace gc

class DeathPanel : public BasePanel {
public:
    static constexpr int kCountdown = 10;

    gc::Ref<gc::Button> FreePowerBtn;
    gc::Ref<gc::Node> RootTra;
    gc::Ref<gc::Text> TimeTmp;
    gc::Ref<gc::Image> ValueImg;
    gc::Ref<gc::Button> CloseBtn;
    std::function<void(bool)> FinishCB;
    bool Result = false;

    void Awake() override;
    void Init() override;
    // Starts the countdown; cb hears whether the car is to be revived.
    void Init(std::function<void(bool)> cb);
    void FreePowerBtnCB();
    void CloseBtnCB() override;
    // The number the countdown shows now.
    int Shown() const { return shown_; }

private:
    gc::Routine ICountdown();
    void StopCountdown();

    gc::TweenHandle fill_;
    gc::RoutineId countdown_;
    int shown_ = kCountdown;
    bool closed_ = false;
};
