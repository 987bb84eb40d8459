#pragma once
// The car and its three weapons as upgradable items, and the game's attributes: the car's hit
// points and the bonuses from research and running magic cubes. Battle code asks it for weapon
// and fight-gear damage and for critical hits.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "core/config/AttributeTypeData.h"
#include "core/save/EvolveInfo.h"
#include "progression/WeaponItemModel.h"

#include <map>
#include <vector>

class WorldModel;

class EvolveModel {
public:
    EvolveModel() = default;
    ~EvolveModel();
    EvolveModel(const EvolveModel&) = delete;
    EvolveModel& operator=(const EvolveModel&) = delete;

    EvolveInfo* Info = nullptr;
    WeaponItemModel Car;     // 1001, Empty
    WeaponItemModel Weapon1; // 1002, Gear
    WeaponItemModel Weapon2; // 1003, Flamethrower
    WeaponItemModel Weapon3; // 1004, Gatling
    // Weapon1, Weapon2, Weapon3, Car.
    std::vector<WeaponItemModel*> ItemModels;
    std::map<int, const AttributeTypeData*> AttributeDatas;
    std::map<AttributeType, float> AttributeValues;
    WorldModel* World = nullptr;

    // Builds the items and computes every attribute (the world's research and cubes exist).
    void Init(EvolveInfo& info, WorldModel* world);
    void LaterInit();
    // Recomputes one attribute from its sources and announces Events::OnAttributeRefresh with
    // [type]; a new car hit-point bonus recomputes (and announces) the car's hit points first.
    void RefreshAttributeValue(AttributeType type);
    float GetAttribute(AttributeType type) const;
    // The display row of an attribute; null when the tables have none.
    const AttributeTypeData* GetAttributeData(AttributeType type) const { return GetAttributeData(static_cast<int>(type)); }
    const AttributeTypeData* GetAttributeData(int id) const;

    // The weapon's item value × (1 + gear attack bonus + damageMultiple); 0 for the car.
    float GetWeaponDamage(WeaponType weapon, float damageMultiple) const;
    // A fight gear's hit: Weapon3's value × damage × (1 + gear attack bonus + damageMultiple).
    float GetFightDamage(float damage, float damageMultiple) const;
    // A hit is critical with the critical chance (a fraction, clamped to 0..1).
    bool IsCrit() const;
    float GetCritDamage(float damage) const;
    bool HasUpMainItem() const;
    // Multipliers of the shown car and weapon values; nothing raises them, so they are 1.
    float GetBoxHPMultiple() const { return 1; }
    float GetWeaponDamageMultiple() const { return 1; }

private:
    // Research sum plus running-cube sum of the attribute.
    float BonusOf(AttributeType type) const;
    void OnCurrencyChange(const EvtParam&) {}
    bool listening_ = false;
};
