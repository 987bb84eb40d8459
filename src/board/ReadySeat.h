#pragma once
// A seat below the board on which an offered gear waits to be bought. It never accepts a drop.
// Its tip widget on the board's canvas shows the price ("Num", red while the fight coins fall
// short), the advertisement badge ("AD") or the trial badge ("Try").
#include "board/BaseSeat.h"
#include "core/EvtCallback.h"

namespace gc {
class Node;
}

class ReadySeat : public BaseSeat {
public:
    gc::Ref<gc::Node> FloorTra;
    // The waiting gear is unlocked by a rewarded video instead of coins; set before it enters.
    bool IsNeedAD = false;
    gc::Ref<gc::Node> UITip;

    void Awake() override;
    void OnDestroy() override;
    BaseSeatType SeatType() const override { return BaseSeatType::Ready; }
    void SetGear(BaseGear* baseGear) override;

    void SetUI(gc::Node* ui);
    void ShowTry();
    void RefreshUI();

private:
    void OnFightCoinChange(const EvtParam& = {});
    gc::Routine IShowADBadge(gc::Ref<BaseGear> gear);
    gc::Node* Tip(const char* child) const;
};
