#pragma once
// The redeem-code pop-up. The accepted code is the setting "redeem.code", compared exactly
// (letter case counts). The first redeem of it flies 200 coins in from the button and marks it
// in the player record; later tries say "兑换码已经领取过了！", also after a restart. While the
// pop-up is open the currency bar shows above it.
#include "platform/Ref.h"
#include "ui/framework/PopupPanel.h"

#include <string>
#include <vector>

namespace gc {
class Button;
class InputField;
} // namespace gc

class CDKEYPanel : public PopupPanel {
public:
    // The messages' keys in the texts file.
    static constexpr const char* kEmpty = "redeem.empty";
    static constexpr const char* kInvalid = "redeem.invalid";
    static constexpr const char* kClaimed = "redeem.claimed";
    static constexpr float kReward = 200;

    gc::Ref<gc::Button> RewardBtn;   // "Root/Reward"
    gc::Ref<gc::Button> CloseBtn;    // "Root/Close"
    gc::Ref<gc::InputField> Input;   // "Root/InputField"
    std::vector<std::string> CDKEYList;

    void Awake() override;
    void Init() override;
    // Pre-fills the input.
    void Init(const std::string& key);
    void Close() override;
    void CloseBtnCB() override;
    void RewardBtnCB();
    void ChackKey(const std::string& key);
};
