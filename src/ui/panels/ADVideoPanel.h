#pragma once
// The local stand-in's rewarded video: a full-screen panel with the seconds left ("Root/Time")
// and a close button ("Root/CloseBtn"). The countdown runs on real time, since the game is
// paused while a video shows. When it reaches 0 the video was watched;
// closing before that is not. Either way the panel closes and onEnd hears the outcome once.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

#include <functional>

namespace gc {
class Button;
class Text;
} // namespace gc

class ADVideoPanel : public BasePanel {
public:
    // Just above the waiting cover.
    static constexpr int kSortOrder = 1002;
    gc::Ref<gc::Text> TimeTmp;
    gc::Ref<gc::Button> CloseBtn;

    void Awake() override;
    void Init() override;
    void Update() override;
    void CloseBtnCB() override { Finish(false); }

    using BasePanel::Show;
    void Play(float seconds, std::function<void(bool)> onEnd);
    // Ends the video now: watched or closed early (the close button, the driver's "ad").
    void Finish(bool watched);
    float SecondsLeft() const { return left_; }

private:
    void ShowTime();

    std::function<void(bool)> onEnd_;
    float left_ = 0;
};
