#pragma once
// One fight gear in the fight-gear list: its icon ("GearUI/Icon", grey while locked), the lock
// ("Lock", with "Lock/LockInfo": 通过<chapter>-<step>解锁 for the level before its own) and the
// equipped mark ("Equip"). A tap equips it into the first empty slot (or says "没有空位了！" when
// the four are full) or takes it off; its "Info" button opens its description.
#include "platform/Ref.h"
#include "platform/Component.h"

namespace gc {
class Button;
class Image;
class Node;
class Text;
} // namespace gc
struct FightGearData;
struct GearFuncData;

class GearUIItem : public gc::Component {
public:
    gc::Ref<gc::Image> IconImg;
    gc::Ref<gc::Button> InfoBtn;
    gc::Ref<gc::Node> LockTra;
    gc::Ref<gc::Node> EquipTra;
    gc::Ref<gc::Image> BorderImg;
    gc::Ref<gc::Text> LockInfoTmp;
    gc::Ref<gc::Button> Btn;
    const FightGearData* Data = nullptr;
    const GearFuncData* FuncData = nullptr;
    bool IsUnlock = false;
    bool IsEquip = false;

    void Awake() override;
    void OnDestroy() override;
    void Init(const FightGearData& gearData);
    void RefreshState();
    void InfoBtnCB();
    void BtnCB();

    // The function row of a fight gear, or null.
    static const GearFuncData* FuncOf(const FightGearData& gearData);
    // Its icon's resource path ("Icon/Func/" + MainImage + "_icon"), or "" without a function row.
    static std::string IconOf(const FightGearData& gearData);

private:
    int infoListener_ = 0;
    int btnListener_ = 0;
};
