#pragma once
// The assembly screen over the gear board between fights (template "UI/AssemblePanel", widgets
// under "View/Root"), drawn just under the fight screen. While it is open the board is editable.
//   "Clean"    the sell area: a held board gear dropped on it sells for half its price (the price
//              "Clean/CleanNum" shows while a gear is held);
//   "Refresh"  new offers for "Refresh/RefreshNum" fight coins: 5 when the panel opens, one more
//              after each paid refresh, at most 15; red while the coins are short;
//   "FreeCoin" 15 fight coins for the "freecoin" video, any number of times;
//   "All"      every waiting gear onto the board for the "getall" video, twice a level
//              ("All/Scale" reads the uses left), hidden while the area has a building;
//   "FightBtn" starts the fight.
#include "core/EvtDispatcher.h"
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Button;
class Node;
class Text;
} // namespace gc
class BaseGear;

class AssemblePanel : public BasePanel {
public:
    static constexpr int kRefreshStart = 5;
    static constexpr int kRefreshMax = 15;

    gc::Ref<gc::Button> FreeCoinBtn;
    gc::Ref<gc::Button> AllBtn;
    gc::Ref<gc::Node> RootTra;
    gc::Ref<gc::Button> CleanBtn;
    gc::Ref<gc::Button> RefreshBtn;
    gc::Ref<gc::Button> FightBtn;
    gc::Ref<gc::Text> CleanNumTmp;
    gc::Ref<gc::Text> RefreshNumTmp;
    gc::Ref<BaseGear> SelectGear;
    int GearCoin = 0;
    int GearRefreshCoin = kRefreshStart;

    void Awake() override;
    void Init() override;
    void Close() override;
    void OnDestroy() override;
    void CloseBtnCB() override;
    void OnGearSelect(BaseGear* selectGear);
    void OnGearCancelSelect();
    // Credits the sell price in fight coins.
    void CleanGear();
    // The pointer is over the sell area.
    bool IsClean() const;
    void SetCleanBtnState(bool isShow);
    void RefreshAllBtn();
    void FreeCoinBtnCB();
    void AllBtnCB();
    void RefreshBtnCB();
    void FightBtnCB();

private:
    void OnFightCoinChange(const EvtParam&);
    // Ends the editing and the listener, once.
    void Release();

    bool listening_ = false;
};
