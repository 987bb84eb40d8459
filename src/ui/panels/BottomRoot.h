#pragma once
// The main panel's bottom bar: five buttons, at most one page open at a time. Switching pages
// fades the screen to black in 0.2 s, swaps the page and fades back in 0.2 s; the new page's
// button widens at once (256 × 180 selected, 206 × 180 not). A bar button's third child is its
// lock overlay, its child "Show" the selected look. The player and shop buttons stay locked
// until their tutorials are done, and say "该功能尚未开启" when pressed before.
#include "fx/AudioControl.h"
#include "platform/Button.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomPanel.h"

#include <string>

namespace gc {
class Image;
class Node;
} // namespace gc

class BottomRoot : public gc::Component {
public:
    // The message of a locked or unbuilt bar button (a key of the texts file).
    static constexpr const char* kNotOpen = "workshop.notOpen";

    gc::Ref<gc::Node> BtnsTra;  // "Btns"
    gc::Ref<gc::Image> BtnsImg; // "Btns"
    gc::Ref<gc::Button> OtherBtn, WorkShopBtn, LevelBtn, PlayerBtn, ShopBtn; // "Btns/<name>"
    gc::Ref<gc::Node> LockTra; // "Lock"
    gc::Ref<BottomPanel> CurrentPanel;
    gc::Ref<gc::Button> CurrentBtn;

    void Awake() override;
    void OnDestroy() override;
    // Gives the bar its own ray caster and canvas above the main panel (order + 2) and wires
    // and unlocks the buttons.
    void Init();
    template <class T>
    void BtnClick();
    void SetBtnState(gc::Button* btn, bool state);
    void SetLockState(bool isLock);
    void SetShowState(bool isShow, gc::Button* btn);

    void OtherBtnCB();
    void PlayerBtnCB();
    void ShopBtnCB();

private:
    gc::Button* ButtonFor(const std::string& panelName) const;
    static void ShowTip(const std::string& text);
};

template <class T>
void BottomRoot::BtnClick() {
    AudioControl::ShowSFX("点击按钮音效", 2);
    if (!UIRoot::Inst) return;
    gc::Ref<gc::Button> button = ButtonFor(gc::ComponentRegistry::NameOf(typeid(T)));
    if (!CurrentPanel) {
        T* page = UIRoot::Inst->Add<T>();
        SetShowState(true, button.Get());
        CurrentPanel = page;
        CurrentBtn = button;
        return;
    }
    if (CurrentPanel.Get() == UIRoot::Inst->Get<T>()) return;
    SetShowState(false, CurrentBtn.Get());
    SetShowState(true, button.Get());
    gc::Ref<BottomRoot> self = this;
    UIRoot::Inst->SetMask(1, 0.2f, [self, button] {
        if (!self || !UIRoot::Inst) return;
        if (BottomPanel* old = self->CurrentPanel.Get()) old->CloseBtnCB();
        self->CurrentPanel = UIRoot::Inst->Add<T>();
        self->CurrentBtn = button;
        UIRoot::Inst->SetMask(0, 0.2f, nullptr);
    });
}
