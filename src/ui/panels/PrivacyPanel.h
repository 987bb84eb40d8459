#pragma once
// The privacy consent asked on the first start, above everything (sort order 9999). "Yes"
// closes it, stores the consent in the player record, saves at once and calls CloseCB(true);
// "No" quits the game, then calls CloseCB(false). "Privacy" opens the privacy-policy page (the
// setting "privacy.url") in the system browser.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

#include <functional>

namespace gc {
class Button;
class Image;
class Text;
} // namespace gc

class PrivacyPanel : public BasePanel {
public:
    gc::Ref<gc::Image> RootImg;    // "Root"
    gc::Ref<gc::Text> Text_1Txt;   // "Root/Text_1"
    gc::Ref<gc::Button> PrivacyBtn; // "Root/Privacy"
    gc::Ref<gc::Button> TermsBtn;   // "Root/Terms"
    gc::Ref<gc::Button> YesBtn;     // "Root/Yes"
    gc::Ref<gc::Button> NoBtn;      // "Root/No"
    std::function<void(bool)> CloseCB;

    void Awake() override;
    void Init() override;
    void Close() override;
    void SetCB(std::function<void(bool)> cb) { CloseCB = std::move(cb); }

    void PrivacyBtnCB();
    void TermsBtnCB() {}
    void YesBtnCB();
    void NoBtnCB();
};
