/*
 * Shows one fight gear as a list entry and lets a tap equip it or take it off. The owner calls
 * Init once with a table row; the item keeps a pointer to that row, so the row must outlive it.
 * RefreshState reads the lock and equipped flags from the world and caches them, and BtnCB decides
 * by those cached flags, then refreshes them after a change. FuncOf and IconOf are static, so they
 * work from a row alone.
 */
#include "ui/panels/GearUIItem.h"

#include "core/DataContral.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/FightGearInfoPanel.h"

#include <string>

const GearFuncData* GearUIItem::FuncOf(const FightGearData& gearData) {
    // Returns the first row whose FuncID matches, and the pointer goes straight into the shared
    // table.
    for (const GearFuncData& row : DataContral::ExcleData().m_GearFuncData)
        if (row.FuncID == gearData.FuncID) return &row;
    return nullptr;
}

std::string GearUIItem::IconOf(const FightGearData& gearData) {
    const GearFuncData* func = FuncOf(gearData);
    return func ? "Icon/Func/" + func->MainImage + "_icon" : std::string();
}

void GearUIItem::Awake() {
    IconImg = FindIn<gc::Image>(node(), "GearUI/Icon");
    InfoBtn = FindIn<gc::Button>(node(), "Info");
    LockTra = node()->Find("Lock");
    EquipTra = node()->Find("Equip");
    BorderImg = FindIn<gc::Image>(node(), "Info/Border");
    LockInfoTmp = FindIn<gc::Text>(node(), "Lock/LockInfo");
    Btn = node()->Get<gc::Button>();
}

void GearUIItem::OnDestroy() {
    // An id of 0 means Init never registered that handler. Only this item's own handlers are
    // removed, by id.
    if (InfoBtn && infoListener_) InfoBtn->RemoveListener(infoListener_);
    if (Btn && btnListener_) Btn->RemoveListener(btnListener_);
}

void GearUIItem::Init(const FightGearData& gearData) {
    Data = &gearData;
    FuncData = FuncOf(gearData);
    if (InfoBtn) infoListener_ = InfoBtn->AddListener([this] { InfoBtnCB(); });
    if (Btn) btnListener_ = Btn->AddListener([this] { BtnCB(); });
    RefreshState();
    if (IconImg) IconImg->SetSpritePath(IconOf(gearData));
    // A gear of level 1 has no level before it, so its label keeps the template's text. For
    // LevelID 6 the loop looks for level 5, and a row with group 1 and step 5 gives "通过1-5解锁".
    if (!LockInfoTmp || gearData.LevelID - 1 < 1) return;
    for (const LevelData& row : DataContral::ExcleData().m_LevelData)
        if (row.ID == gearData.LevelID - 1)
            LockInfoTmp->SetText("通过" + std::to_string(row.GroupID) + "-" + std::to_string(row.StepID) + "解锁");
}

void GearUIItem::RefreshState() {
    if (!Data || !DataContral::Player) return;
    IsUnlock = DataContral::MaxLevelModel().ID() >= Data->LevelID;
    IsEquip = DataContral::CurrentWorld().IsGearEquip(Data->ID);
    if (LockTra) LockTra->SetActive(!IsUnlock);
    if (EquipTra) EquipTra->SetActive(IsEquip);
    if (IconImg) IconImg->SetGrey(!IsUnlock);
}

void GearUIItem::InfoBtnCB() {
    if (Data && UIRoot::Inst) UIRoot::Inst->Add<FightGearInfoPanel>()->Init(*Data);
}

void GearUIItem::BtnCB() {
    // A locked gear ignores the tap, while its info button still works.
    if (!Data || !IsUnlock || !DataContral::Player) return;
    WorldModel& world = DataContral::CurrentWorld();
    // Taking off is tested first, so a full set of slots never blocks it.
    if (IsEquip) {
        world.UnEquipGear(Data->ID);
    } else if (!world.HasEmptyGear()) {
        if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show("没有空位了！", nullptr);
        // Nothing changed in the world, so the refresh below is not needed.
        return;
    } else {
        world.EquipGear(Data->ID);
    }
    RefreshState();
}
