/*
 * Combines item values with research and cube bonuses into a cached table of attributes, which the
 * damage and critical-hit methods then read. Init must run first, because it binds the four items
 * to their saved records and fills that table. Afterwards a changed bonus source shows in battle
 * numbers only once its attribute is refreshed. Weapon values are not cached in the table but read
 * from the items at each damage call.
 */
#include "progression/EvolveModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/ToolManager.h"
#include "progression/WorldModel.h"

#include <any>

EvolveModel::~EvolveModel() {
    if (listening_) EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtCallback::Keyed(this, 0, nullptr));
}

void EvolveModel::Init(EvolveInfo& info, WorldModel* world) {
    Info = &info;
    World = world;
    ItemModels = {&Weapon1, &Weapon2, &Weapon3, &Car};
    Car.SetType(WeaponType::Empty);
    Weapon1.SetType(WeaponType::Gear);
    Weapon2.SetType(WeaponType::Flamethrower);
    Weapon3.SetType(WeaponType::Gatling);
    const std::pair<WeaponItemModel*, BaseItemInfo*> items[] = {
        {&Car, &info.Car}, {&Weapon1, &info.Weapon1}, {&Weapon2, &info.Weapon2}, {&Weapon3, &info.Weapon3}};
    // Ids are handed out in array order, so reordering the array would give the items different
    // ids.
    int id = 1001;
    for (const auto& [item, record] : items) {
        item->World = world;
        item->ID = id++;
        item->Info = record;
        item->LVEvt = Events::OnMainItemUp;
        item->AdvancedEvt = Events::OnMainItemAdvanced;
        item->InitData();
    }
    AttributeDatas.clear();
    // The map points into the configuration tables, so those rows must stay in place while it is
    // used; of rows sharing an ID the first is kept.
    for (const AttributeTypeData& row : DataContral::ExcleData().m_AttributeTypeData) AttributeDatas.emplace(row.ID, &row);
    AttributeValues.clear();
    // Zeroing first keeps a repeated Init from computing the hit points with an old bonus.
    for (AttributeType type : AllAttributeTypes) AttributeValues[type] = 0;
    for (AttributeType type : AllAttributeTypes) RefreshAttributeValue(type);
}

void EvolveModel::LaterInit() {
    if (listening_) return;
    listening_ = true;
    EvtDispatcher::AddListener(Events::OnCurrencyChange,
                               EvtCallback::Keyed(this, 0, [this](const EvtParam& p) { OnCurrencyChange(p); }));
}

// A missing world, research or cube model adds 0 instead of failing.
float EvolveModel::BonusOf(AttributeType type) const {
    float sum = 0;
    if (World && World->Study) sum += World->Study->GetAttributeValue(type);
    if (World && World->MagicCube) sum += World->MagicCube->GetAttribute(type);
    return sum;
}

void EvolveModel::RefreshAttributeValue(AttributeType type) {
    switch (type) {
    case AttributeType::CarHP:
        AttributeValues[type] = Car.Value() * (1 + AttributeValues[AttributeType::CarHP_Scale]);
        break;
    case AttributeType::GearAttack_Scale:
    case AttributeType::CompleReward_Scale: AttributeValues[type] = BonusOf(type); break;
    case AttributeType::CarHP_Scale:
        // Stored before the nested refresh, which multiplies by it: a car value of 200 and a bonus
        // of 0.25 give 250 hit points.
        AttributeValues[type] = BonusOf(type);
        RefreshAttributeValue(AttributeType::CarHP);
        break;
    case AttributeType::CritProbability_Scale:
    case AttributeType::CritAttack_Scale:
        AttributeValues[type] = World && World->Study ? World->Study->GetAttributeValue(type) : 0.0f;
        break;
    default: break;
    }
    EvtDispatcher::Trigger(Events::OnAttributeRefresh, EvtParam{std::any(type)});
}

float EvolveModel::GetAttribute(AttributeType type) const {
    const auto it = AttributeValues.find(type);
    return it != AttributeValues.end() ? it->second : 0.0f;
}

const AttributeTypeData* EvolveModel::GetAttributeData(int id) const {
    const auto it = AttributeDatas.find(id);
    return it != AttributeDatas.end() ? it->second : nullptr;
}

float EvolveModel::GetWeaponDamage(WeaponType weapon, float damageMultiple) const {
    float base = 0;
    switch (weapon) {
    case WeaponType::Gear: base = Weapon1.Value(); break;
    case WeaponType::Flamethrower: base = Weapon2.Value(); break;
    case WeaponType::Gatling: base = Weapon3.Value(); break;
    default: break;
    }
    // The bonuses add up rather than compound: value 100, gear bonus 0.2 and damageMultiple 0.5
    // give 170, not 180.
    return base * (GetAttribute(AttributeType::GearAttack_Scale) + 1 + damageMultiple);
}

float EvolveModel::GetFightDamage(float damage, float damageMultiple) const {
    return Weapon3.Value() * damage * (GetAttribute(AttributeType::GearAttack_Scale) + 1 + damageMultiple);
}

bool EvolveModel::IsCrit() const { return ToolManager::Probability(GetAttribute(AttributeType::CritProbability_Scale)); }

float EvolveModel::GetCritDamage(float damage) const {
    return (GetAttribute(AttributeType::CritAttack_Scale) + 1) * damage;
}

bool EvolveModel::HasUpMainItem() const {
    for (const WeaponItemModel* item : ItemModels)
        if (item->CanUp()) return true;
    return false;
}
