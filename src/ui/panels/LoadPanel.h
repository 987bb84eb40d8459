#pragma once
// The loading screen, above every other panel (sort order 1000). While it waits its label reads
// "LOADING" with one to three dots in turn; Show(time, cb) runs the bar from 0 to 100 % over
// time seconds, then closes the panel and calls cb. The retry button ("Root/ResetBtn") is
// hidden until the account sign-in fails (ShowResetBtn); a click on it signs in again.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

#include <functional>

namespace gc {
class Button;
class Slider;
class Text;
} // namespace gc

class LoadPanel : public BasePanel {
public:
    // Seconds between two steps of the dots.
    static constexpr float kDotsInterval = 0.4f;

    gc::Ref<gc::Text> text;       // "Root/Text"
    gc::Ref<gc::Slider> Progress; // "Root/Progress"
    gc::Ref<gc::Button> ResetBtn; // "Root/ResetBtn"
    float value = 0;
    int num = 0;

    using BasePanel::Show;
    void Awake() override;
    void Init() override;
    void Update() override;
    void Show(float time, std::function<void()> cb);
    // Signs in to the account again and hides the retry button.
    void ResetData();
    void ShowResetBtn();
    // The next step of the "LOADING" dots.
    void Change();

private:
    void SetProgress(float v);

    bool showing_ = false;
    float sinceChange_ = 0;
};
