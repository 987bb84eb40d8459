#pragma once
// A price button: its child "Num" shows the price, white while the wallet can pay it and red
// while it cannot (redrawn whenever that currency changes). A click pays and then runs the
// action; a click that cannot pay opens the free-coin offer and pays nothing.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>

namespace gc {
class Button;
class Text;
} // namespace gc

class BaseBuyButton : public gc::Component {
public:
    CurrencyType currencyType = CurrencyType::Coin;
    float Num = 0;
    gc::Ref<gc::Text> NumTmp; // "Num"
    gc::Ref<gc::Button> Btn;
    std::function<bool()> CustomState;
    std::function<void()> CB;

    bool CanUnlock() const;
    void SetConsoume(CurrencyType type, float num);
    void AddCB(std::function<void()> cb) { CB = std::move(cb); }
    void AddCustomState(std::function<bool()> func);
    void Refresh();
    void Click();
    // The free-coin offer for a player who cannot pay (shared by every price button and row).
    static void ShowNoCoin();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrencyChange(const EvtParam& param);
    int listener_ = 0;
};
