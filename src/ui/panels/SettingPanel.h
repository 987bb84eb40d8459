#pragma once
// The settings pop-up: the music and effect volumes (applied at once, kept in the player record),
// the redeem-code entry, and during a fight the exit button, which ends it as lost. Three taps on
// the hidden developer button erase the saved data, only in a debug build of the data hub.
#include "platform/Ref.h"
#include "ui/framework/PopupPanel.h"

namespace gc {
class Button;
class Slider;
} // namespace gc

class SettingPanel : public PopupPanel {
public:
    static constexpr const char* kResetDone = "settings.resetDone"; // a key of the texts file

    gc::Ref<gc::Slider> MusicSld; // "Root/Music/Music"
    gc::Ref<gc::Slider> SFXSld;   // "Root/SFX/SFX"
    gc::Ref<gc::Button> RewardBtn, QuestionBtn, Debug1Btn, CloseBtn, ExitBtn; // "Root/<name>"
    int time1 = 0;

    void Awake() override;
    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    void OnMusicChange(float v);
    void OnSFXChange(float v);
    void RewardBtnCB();
    void QuestionBtnCB();
    void ExitBtnCB();
    void Debug1BtnCB();
};
