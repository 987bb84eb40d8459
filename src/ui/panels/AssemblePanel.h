#pragma once
// The assembly screen over the gear board between fights. For now it holds what the board
// uses: opening it makes the board editable (closing ends that), and its sell area
// "Root/Clean" (with the price "Root/Clean/CleanNum") buys back a held board gear for half its
// price. Its fight button "Root/FightBtn" starts the fight; the refresh and advertisement
// buttons come with the assembly screen.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Button;
class Node;
class Text;
}
class BaseGear;

class AssemblePanel : public BasePanel {
public:
    gc::Ref<gc::Button> CleanBtn;
    gc::Ref<gc::Text> CleanNumTmp;
    gc::Ref<BaseGear> SelectGear;
    int GearCoin = 0;

    void Init() override;
    void OnDestroy() override;
    void OnGearSelect(BaseGear* selectGear);
    void OnGearCancelSelect();
    // Credits the sell price in fight coins.
    void CleanGear();
    // The pointer is over the sell area.
    bool IsClean() const;
    void SetCleanBtnState(bool isShow);
};
