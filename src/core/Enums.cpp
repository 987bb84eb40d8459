/*
 * Maps enumeration values to fixed text. The results are string literals, so they stay valid for
 * the whole run and must not be freed. Four of the switches name each enumerator and have no
 * default, which lets the compiler warn when a new one is left out; a number outside the
 * enumeration, such as one cast from a table, gets "" there.
 */
#include "core/Enums.h"

// Whatever is not MainScene yields "ReadyScene", so a new scene type needs its own branch.
const char* SceneName(SceneType type) { return type == SceneType::MainScene ? "MainScene" : "ReadyScene"; }

const char* AttributeTypeName(AttributeType type) {
    switch (type) {
    case AttributeType::AddPowerTime: return "AddPowerTime";
    case AttributeType::CarHP: return "CarHP";
    case AttributeType::GearAttack_Scale: return "GearAttack_Scale";
    case AttributeType::CarHP_Scale: return "CarHP_Scale";
    case AttributeType::CompleReward_Scale: return "CompleReward_Scale";
    case AttributeType::CritProbability_Scale: return "CritProbability_Scale";
    case AttributeType::CritAttack_Scale: return "CritAttack_Scale";
    }
    return "";
}

const char* WeaponTypeName(WeaponType type) {
    switch (type) {
    case WeaponType::Gear: return "Gear";
    case WeaponType::Flamethrower: return "Flamethrower";
    case WeaponType::Gatling: return "Gatling";
    case WeaponType::Empty: return "Empty";
    }
    return "";
}

const char* EnemyTypeName(EnemyType type) {
    switch (type) {
    case EnemyType::CloseAttack: return "CloseAttack";
    case EnemyType::CloseAttack_Big: return "CloseAttack_Big";
    case EnemyType::RemoteAttack: return "RemoteAttack";
    case EnemyType::FlyAttack: return "FlyAttack";
    case EnemyType::SpecialAttack: return "SpecialAttack";
    }
    return "";
}

const char* FreeCameraTypeName(FreeCameraType type) {
    switch (type) {
    case FreeCameraType::Normal: return "Normal";
    case FreeCameraType::WorkShop: return "WorkShop";
    case FreeCameraType::Fight: return "Fight";
    }
    return "";
}

const char* EquipTypeName(EquipType type) {
    switch (type) {
    case EquipType::MainWeapon: return "主武器";
    case EquipType::Tactical: return "战术装备";
    // Clothing lands here together with unknown numbers: a stored 7 also reads as 服装, not as empty
    // text.
    default: return "服装";
    }
}

const char* EquipGradeName(EquipGradeType grade) {
    switch (grade) {
    case EquipGradeType::Rare: return "稀有";
    // Legendary has no case of its own, so a grade added to the enumeration shows as 传说 until it
    // gets one.
    case EquipGradeType::Epic: return "史诗";
    default: return "传说";
    }
}
