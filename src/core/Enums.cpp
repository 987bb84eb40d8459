#include "core/Enums.h"

const char* SceneName(SceneType type) { return type == SceneType::MainScene ? "MainScene" : "ReadyScene"; }

const char* EquipTypeName(EquipType type) {
    switch (type) {
    case EquipType::MainWeapon: return "主武器";
    case EquipType::Tactical: return "战术装备";
    default: return "服装";
    }
}

const char* EquipGradeName(EquipGradeType grade) {
    switch (grade) {
    case EquipGradeType::Rare: return "稀有";
    case EquipGradeType::Epic: return "史诗";
    default: return "传说";
    }
}
