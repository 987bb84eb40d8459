/*
 * Tracks one equipment item as cards are added. Construction reads its effects, base values and
 * rank caps from the tables and sets its red point. AddLV and Advanced then change the save
 * record, refresh that red point and send events, and a full item asks its owner to take it out of
 * the draw.
 */
#include "progression/EquipItemModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/config/ConfigField.h"
#include "progression/EquipModel.h"
#include "progression/RedPointNames.h"
#include "progression/RedPointTree.h"

EquipItemModel::EquipItemModel(int index, BaseItemInfo* info, const EquipItemData* data, EquipModel* equip)
    : Index(index), Info(info), Data(data), Equip(equip) {
    InitData();
}

void EquipItemModel::InitData() {
    const GameConfigurations& doc = DataContral::ExcleData();
    // Rows that are not found stay in the list as null, so positions still match the item's effect
    // list.
    for (int effect : Data->EffectID) EffectInfos.push_back(doc.GetEffectInfo(effect));
    GradeType = static_cast<EquipGradeType>(Data->Rank);
    // The hundreds of the id give the slot: 203 / 100 - 1 is 1.
    equipType = static_cast<EquipType>(Data->ID / 100 - 1);
    const std::string id = std::to_string(Data->ID);
    std::vector<int> cards;
    for (const EquipValueData& row : doc.m_EquipValueData) {
        const float* value = FindField<float>(row, "Value_" + id);
        const int* card = FindField<int>(row, "Card_" + id);
        // A missing column adds 0 instead of being skipped, so list positions keep matching table
        // rows.
        baseValue.push_back(value ? *value : 0.0f);
        cards.push_back(card ? *card : 0);
    }
    MaxList = RankCaps::RunningSums(cards, true);
    // Must follow the caps, because CanAdvanced reads MaxList.
    RefreshRedPoint();
}

float EquipItemModel::GetBaseValue(int rank) const {
    if (rank < 0 || rank >= static_cast<int>(baseValue.size())) return 0.0f;
    return baseValue[static_cast<std::size_t>(rank)];
}

int EquipItemModel::UnlockAttributeNum() const {
    int n = 0;
    for (std::size_t i = 0; i < Data->EffectLv.size(); ++i)
        if (IsUnlockAttribute(static_cast<int>(i))) ++n;
    return n;
}

std::string EquipItemModel::AttributeInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(EffectInfos.size())) return {};
    const EffectInfo* info = EffectInfos[static_cast<std::size_t>(index)];
    return info ? info->Info : std::string();
}

void EquipItemModel::AddLV() {
    // Read before the level rises, since afterwards every item looks owned.
    const bool wasOwned = LV() > 0;
    Info->Lv += 1;
    if (!wasOwned) {
        // The first card moves the item from rank 0 to rank 1 without a CanAdvanced test.
        Advanced();
        EvtDispatcher::Trigger(Events::OnGetOneEquip);
    }
    if (IsFull()) Equip->RemoveItemByPool(this);
    RefreshRedPoint();
}

// Does not test CanAdvanced; apart from the first card, the caller has to.
void EquipItemModel::Advanced() {
    Info->Rank += 1;
    RefreshRedPoint();
    EvtDispatcher::Trigger(Events::OnEquipValueChange, {ID()});
}

std::string EquipItemModel::RedPointPath() const { return std::string(RedPointNames::Equip_CanUp) + "|" + std::to_string(ID()); }

void EquipItemModel::RefreshRedPoint() const {
    // An item without cards has level 0 and cap 0, which passes CanAdvanced, so the rank test
    // keeps its red point off.
    const bool on = Rank() > 0 && !EquipModel::IsEquipTutorialPending() && CanAdvanced();
    RedPointTree::Inst().SetRedPointCnt(RedPointPath(), on ? 1 : 0);
}
