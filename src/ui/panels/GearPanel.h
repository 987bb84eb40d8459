#pragma once
// The fight-gear screen: the world's four fight-gear slots ("Root/Top/EquippedList", each slot's
// "Show/Icon" showing the gear it holds), how many hold one ("Root/Top/Topbar/Bg_Oblique/NumScale",
// "n / 4"), and every fight gear by the level that unlocks it, unlocked ones under
// "UnlockGear" and locked ones under "LockGear" of "Root/Bottom/AllGearList/Viewport/Content".
// A page of the workshop's bottom bar; the slots follow Events::OnFightGearChange. "Root/Close"
// closes it.
#include "core/EvtDispatcher.h"
#include "platform/Ref.h"
#include "ui/panels/BottomPanel.h"

#include <vector>

namespace gc {
class Button;
class Node;
class Text;
} // namespace gc
struct FightGearData;
class GearUIItem;

class GearPanel : public BottomPanel {
public:
    static constexpr int kSlots = 4;

    gc::Ref<gc::Node> EquippedListTra;
    gc::Ref<gc::Text> NumScaleTmp;
    gc::Ref<gc::Node> UnlockGearTra;
    gc::Ref<gc::Node> LockGearTra;
    gc::Ref<gc::Node> GearUIItemBtn;
    gc::Ref<gc::Button> CloseBtn;
    std::vector<gc::Ref<GearUIItem>> GearUIItemList;

    void Awake() override;
    void Init() override;
    void InitUI();
    void CreatGear(const FightGearData& gearData);
    void RefreshEquippedGear(int index, bool isInit);
    void RefreshNumScale();
    void Close() override;
    void OnDestroy() override;

private:
    void OnFightGearChange(const EvtParam& args);
    void Release();

    bool listening_ = false;
};
