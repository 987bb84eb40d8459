/*
 * Fills the fight-gear page from the game tables and the current world, then keeps its equipped
 * row in step with later changes. Awake finds the widgets, and Init subscribes to
 * Events::OnFightGearChange before InitUI draws the slots, the count and one entry per gear row.
 * From then on the event handler redraws only the slot named in the event, plus the count. The
 * list_ entries look after their own state, so the event does not rebuild them. Close and
 * OnDestroy both end in Release, which drops the subscription.
 */
#include "ui/panels/GearPanel.h"

#include "core/DataContral.h"
#include "core/ToolManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/NodeFind.h"
#include "ui/panels/GearUIItem.h"

#include <string>

void GearPanel::Awake() {
    EquippedListTra = node()->Find("Root/Top/EquippedList");
    NumScaleTmp = FindIn<gc::Text>(node(), "Root/Top/Topbar/Bg_Oblique/NumScale");
    UnlockGearTra = node()->Find("Root/Bottom/AllGearList/Viewport/Content/UnlockGear");
    LockGearTra = node()->Find("Root/Bottom/AllGearList/Viewport/Content/LockGear");
    GearUIItemBtn = node()->Find("Root/Bottom/AllGearList/Viewport/Content/LockGear/GearUIItem");
    CloseBtn = FindIn<gc::Button>(node(), "Root/Close");
    // The entry laid out inside the template stays hidden; the visible ones are instantiated in
    // CreatGear.
    if (GearUIItemBtn) GearUIItemBtn->SetActive(false);
}

void GearPanel::Init() {
    BottomPanel::Init();
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
    EvtDispatcher::AddListener(Events::OnFightGearChange, EvtCallback::Bind(this, &GearPanel::OnFightGearChange));
    listening_ = true;
    InitUI();
}

void GearPanel::InitUI() {
    if (!DataContral::Player) return;
    for (int i = 0; i < kSlots; ++i) RefreshEquippedGear(i, false);
    RefreshNumScale();
    const auto& rows = DataContral::ExcleData().m_FightGearData;
    // The result holds row indices, not rows, so the shared table keeps its own order and
    // CreatGear still gets references into it.
    const std::vector<int> order = ToolManager::GetOrderIndex(
        static_cast<int>(rows.size()), true, [&rows](int i) { return static_cast<float>(rows[static_cast<std::size_t>(i)].LevelID); });
    GearUIItemList.clear();
    for (int i : order) CreatGear(rows[static_cast<std::size_t>(i)]);
}

void GearPanel::CreatGear(const FightGearData& gearData) {
    // The level index counts from 0 and LevelID from 1, hence the + 1: with a highest index of 4,
    // a gear of level 5 goes under UnlockGear and one of level 6 under LockGear.
    const bool locked = DataContral::CurrentWorld().MaxLevelIndex() + 1 < gearData.LevelID;
    gc::Node* parent = (locked ? LockGearTra : UnlockGearTra).Get();
    gc::Node* entry = parent ? gc::Resources::Instantiate("UI/Fight/GearUIItem", parent) : nullptr;
    GearUIItem* item = entry ? entry->Get<GearUIItem>() : nullptr;
    if (!item) return;
    entry->SetName("Gear_" + std::to_string(gearData.ID));
    entry->SetActive(true);
    item->Init(gearData);
    GearUIItemList.emplace_back(item);
}

void GearPanel::RefreshEquippedGear(int index, bool) {
    if (!EquippedListTra || index < 0 || static_cast<std::size_t>(index) >= EquippedListTra->ChildCount()) return;
    const auto& slots = DataContral::CurrentWorld().FightGears;
    if (static_cast<std::size_t>(index) >= slots.size()) return;
    const FightGearModel& slot = slots[static_cast<std::size_t>(index)];
    gc::Node* show = EquippedListTra->Child(static_cast<std::size_t>(index))->Find("Show");
    if (!show) return;
    // An empty slot hides the whole "Show" node, so its icon path is left alone until a gear is
    // held.
    show->SetActive(slot.hasGear);
    if (auto* icon = FindIn<gc::Image>(show, "Icon"); icon && slot.hasGear) icon->SetSpritePath(slot.Icon());
}

void GearPanel::RefreshNumScale() {
    int held = 0;
    for (const FightGearModel& slot : DataContral::CurrentWorld().FightGears) held += slot.hasGear ? 1 : 0;
    if (NumScaleTmp) NumScaleTmp->SetText(std::to_string(held) + " / " + std::to_string(kSlots));
}

void GearPanel::OnFightGearChange(const EvtParam& args) {
    if (!args.empty())
        if (const int* slot = std::any_cast<int>(&args[0])) RefreshEquippedGear(*slot, false);
    RefreshNumScale();
}

void GearPanel::Close() {
    BottomPanel::Close();
    Release();
}

void GearPanel::OnDestroy() { Release(); }

// Close and a later OnDestroy may both arrive here; the flag makes the second call do nothing. The
// removal must name the same object and method as the Bind in Init.
void GearPanel::Release() {
    if (!listening_) return;
    listening_ = false;
    EvtDispatcher::RemoveListener(Events::OnFightGearChange, EvtCallback::Bind(this, &GearPanel::OnFightGearChange));
}
