#pragma once
// The game's shared enumerations; the numbers are stored in tables and saves.
#include <array>

enum class SceneType { ReadyScene = 0, MainScene = 1 };
enum class LevelType { Main = 0 };
enum class CurrencyType { Coin = 0, Diamond = 1 };
enum class WeaponType { Gear = 0, Flamethrower = 1, Gatling = 2, Empty = 3 };
enum class AttributeType {
    AddPowerTime = 101,
    CarHP = 102,
    GearAttack_Scale = 201,
    CarHP_Scale = 202,
    CompleReward_Scale = 203,
    CritProbability_Scale = 204,
    CritAttack_Scale = 205,
};
// Every attribute, in ascending order.
inline constexpr std::array<AttributeType, 7> AllAttributeTypes = {
    AttributeType::AddPowerTime,     AttributeType::CarHP,
    AttributeType::GearAttack_Scale, AttributeType::CarHP_Scale,
    AttributeType::CompleReward_Scale, AttributeType::CritProbability_Scale,
    AttributeType::CritAttack_Scale,
};
// 主武器 main weapon, 战术装备 tactical equipment, 服装 clothing.
enum class EquipType { MainWeapon = 0, Tactical = 1, Clothing = 2 };
// 稀有 rare, 史诗 epic, 传说 legendary.
enum class EquipGradeType { Rare = 0, Epic = 1, Legendary = 2 };
enum class EnemyType { CloseAttack = 0, CloseAttack_Big = 1, RemoteAttack = 2, FlyAttack = 3, SpecialAttack = 4 };
enum class BaseGearType { Main = 0, Level = 1, Func = 2, Multiple = 3 };
enum class GearFuncType { Base = 0 };
enum class PosFXType { Up = 0, Left = 1, Down = 2, Right = 3 };
enum class BaseSeatType { Game = 0, Ready = 1 };
enum class BaseConditionType { None = 0, Coin = 1, AD = 2 };
enum class FreeCameraType { Normal = 0, WorkShop = 1, Fight = 2 };
enum class CharacterState { Idle = 0, Attack = 1, Death = 2 };
enum class AttackerType { None = 0, Player = 1, AI = 2 };
enum class AttackAnimatorType { Null = 0, OnStart = 1, OnEnd = 2, OnAttack = 3, CustomEvent = 4 };
enum class PoolType { Pool_OBJ = 0, Pool_Effect = 1, Pool_Sound = 2 };
enum class Dir { Horizontal = 0, Vertical = 1 };
enum class DebugDrawColor { BLACK = 0, RED = 1, GREEN = 2, BLUE = 3, GAMMA = 4, MAGENTA = 5 };

// The names of the scene types are the scene names.
const char* SceneName(SceneType type);
// The attribute's name as the enumeration spells it ("GearAttack_Scale"); "" for a number that
// is no attribute.
const char* AttributeTypeName(AttributeType type);
// The weapon type's name as the enumeration spells it ("Gear").
const char* WeaponTypeName(WeaponType type);
const char* EnemyTypeName(EnemyType type);
const char* FreeCameraTypeName(FreeCameraType type);
// The Chinese names of the equipment slots and grades, as the enumerations spell them.
const char* EquipTypeName(EquipType type);
const char* EquipGradeName(EquipGradeType grade);
