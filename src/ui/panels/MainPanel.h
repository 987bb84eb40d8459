#pragma once
// The workshop's main panel: the currency bar (coins and diamonds) on its own canvas, the
// settings button, and under "Root/BottomRoot" the bottom bar that switches the pages. It stays
// open under every other panel, also through the fight, and owns the flying-currency animation
// that credits every reward: icons burst from a point, fly into the counter, and the amount is
// credited when the last has had time to land.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Button;
class Canvas;
class Image;
class Node;
} // namespace gc
class BottomRoot;

class MainPanel : public BasePanel {
public:
    // Sort order of the currency bar while it is shown above every panel.
    static constexpr int kCurrencyOnTopOrder = 999;

    gc::Ref<gc::Image> CurrencyImg;   // "Currency"
    gc::Ref<gc::Node> CurrencyTra;
    gc::Ref<gc::Image> Currency1Img;  // "Currency/Currency1", coins
    gc::Ref<gc::Image> Currency2Img;  // "Currency/Currency2", diamonds
    gc::Ref<gc::Node> RootTra;        // "Root"
    gc::Ref<gc::Node> BottomRootTra;  // "Root/BottomRoot"
    gc::Ref<BottomRoot> Bottom;
    gc::Ref<gc::Node> TopTra;         // "Root/Top"
    gc::Ref<gc::Node> MiddleTra;      // "Root/Middle"
    gc::Ref<gc::Button> SettingBtn;   // "Root/Top/Setting"
    gc::Ref<gc::Button> SignBtn;      // "Root/Top/Sign", the sign-in calendar
    gc::Ref<gc::Button> ShopBtn;      // "Root/Top/Shop", the shop page

    void Awake() override;
    void Init() override;
    void Close() override;

    // objNum icons fly from startPos (a point of the reference frame) to the counter, 0.02 s
    // apart; num is credited objNum × 0.02 + 0.5 s after the last left.
    void ShowCurrency(CurrencyType currencyType, gc::Vec3 startPos, double num, int objNum);
    // One icon flies from pos to the counter; num is credited when it lands.
    void ShowOneCurrency(gc::Vec3 pos, CurrencyType currencyType, float num);
    // The currency bar above every panel.
    void ShowCurrency();
    // The currency bar back just above the main panel, active or not.
    void HideCurrency(bool isActive);
    gc::Node* GetCurrencyTra(CurrencyType currencyType) const;
    // A "UITip" label reading "$ " + num at pos (reference frame) in the currency bar.
    void ShowTip(gc::Vec3 pos, float num);
    // The panel stays open under the fight: bottom bar and currency bar hidden, the settings
    // button moved to the fight screen's corner.
    void StartGame();
    void HideOther();
    void ShowOther();
    void DebugCoin();
    void DebugDiamond();
    void SettingBtnCB();
    void SignBtnCB();
    void ShopBtnCB();
    void RefreshCurrencyText(CurrencyType type);

private:
    void OnCurrencyChange(const EvtParam& param);
    gc::Routine IShowCurrency(CurrencyType currencyType, gc::Vec3 startPos, double num, int objNum);
    gc::Routine IRaiseBar();
    gc::Routine IAnnounceNewGears();
    void CreateCoinAnim(CurrencyType currencyType, gc::Vec3 pos, gc::Node* target);
    gc::Node* TakeIcon(CurrencyType currencyType, gc::Vec3 pos);
    // A point of the reference frame in the currency bar's local space.
    gc::Vec3 BarLocal(gc::Vec3 screen) const;
    // Where an icon lands on the counter target, in the bar's space (its own place without one).
    gc::Vec3 CounterPoint(gc::Node* target, gc::Node* icon) const;
    static void Land(gc::Node* target, float elasticity);
    gc::Canvas* BarCanvas() const;
};
