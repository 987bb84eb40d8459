/*
 * Publishes the player's progress as driver keys: fixed names for wallet, level and weapon rank,
 * and prefixes whose remainder is parsed when the key is read. Until the models exist the fixed
 * keys answer null. Apart from "redpoint.", the prefix getters take ids and indices off with
 * SplitId and answer nullopt for a malformed or unknown remainder. Only the wallet keys can be
 * set.
 */
#include "app/ProgressionKeys.h"

#include "core/Const.h"
#include "core/DataContral.h"
#include "platform/AutomationKeys.h"
#include "progression/PlayerModel.h"
#include "progression/RedPointTree.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

namespace {

// The current world, or null before the boot has built the models.
WorldModel* World() { return DataContral::Player ? &DataContral::CurrentWorld() : nullptr; }

// A whole number at the start of text followed by the rest ("1001.lv" -> 1001, "lv").
std::optional<std::pair<int, std::string>> SplitId(const std::string& text) {
    const auto dot = text.find('.');
    const std::string head = text.substr(0, dot);
    // At most nine digits, so stoi stays within int (999999999 fits). Signs are refused, so
    // callers need to test only the upper bound of an index.
    if (head.empty() || head.size() > 9 || head.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // Only the first dot splits: "3.1.x" gives 3 and "1.x", while "7" and "7." both leave an empty
    // rest.
    return std::pair{std::stoi(head), dot == std::string::npos ? std::string() : text.substr(dot + 1)};
}

// An upgradable item's level and rank by id: the car and its weapons, then the magic cubes.
std::optional<nlohmann::json> ItemKey(const std::string& rest) {
    const auto id = SplitId(rest);
    WorldModel* world = World();
    if (!id || !world || (id->second != "lv" && id->second != "rank")) return std::nullopt;
    // Both loops run to their end, so with equal ids the last match gives the value, a cube before
    // a weapon.
    const BaseItemInfo* info = nullptr;
    for (const WeaponItemModel* item : world->EvolveSystem->ItemModels)
        if (item->ID == id->first) info = item->Info;
    for (const MagicCubeItemModel* cube : world->MagicCube->Items)
        if (cube->ID == id->first) info = cube->Info;
    if (!info) return std::nullopt;
    return nlohmann::json(id->second == "lv" ? info->Lv : info->Rank);
}

void AddWalletKey(const std::string& key, CurrencyType type) {
    using nlohmann::json;
    gc::AutomationKeys::Add(
        key, [type] { return World() ? json(World()->GetCurrency(type)) : json(); },
        [type](const json& v) -> std::string {
            if (!World()) return "the models are not built yet";
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > Const::MaxCurrency) return "takes a number from 0 to 1e15";
            // SetCurrency is handed the difference to the balance, not the target: with 300 held,
            // a request for 500 passes 200.
            World()->SetCurrency(type, v.get<float>() - World()->GetCurrency(type));
            return "";
        });
}

} // namespace

void RegisterProgressionKeys() {
    using gc::AutomationKeys;
    using nlohmann::json;
    AddWalletKey("coin", CurrencyType::Coin);
    AddWalletKey("diamond", CurrencyType::Diamond);
    AutomationKeys::Add("level.current", [] { return World() ? json(World()->CurrentLevel()) : json(); });
    AutomationKeys::Add("level.max", [] { return World() ? json(World()->MaxLevelIndex()) : json(); });
    AutomationKeys::Add("weapon.rank", [] { return World() ? json(World()->CurrentWeaponRank()) : json(); });
    // The type is captured by value, since the loop variable is gone once registration is over.
    for (WeaponType type : {WeaponType::Gear, WeaponType::Flamethrower, WeaponType::Gatling, WeaponType::Empty})
        AutomationKeys::Add(std::string("weapon.rank.") + WeaponTypeName(type),
                            [type] { return World() ? json(World()->GetWeaponRank(type)) : json(); });
    AutomationKeys::AddPrefix("item.", ItemKey);
    AutomationKeys::AddPrefix("study.", [](const std::string& rest) -> std::optional<json> {
        const auto id = SplitId(rest);
        if (!id || id->second != "lv" || !World() || !World()->Study->GetStudyItem(id->first)) return std::nullopt;
        return json(World()->Study->GetLV(id->first));
    });
    AutomationKeys::AddPrefix("attribute.", [](const std::string& rest) -> std::optional<json> {
        const auto id = SplitId(rest);
        if (!id || !id->second.empty() || !World()) return std::nullopt;
        // The number is matched against the known types, so an arbitrary one is never cast to the
        // enum.
        for (AttributeType type : AllAttributeTypes)
            if (static_cast<int>(type) == id->first) return json(World()->EvolveSystem->GetAttribute(type));
        return std::nullopt;
    });
    AutomationKeys::AddPrefix("fightgear.", [](const std::string& rest) -> std::optional<json> {
        const auto slot = SplitId(rest);
        if (!slot || !slot->second.empty() || !World() || slot->first >= static_cast<int>(World()->FightGears.size()))
            return std::nullopt;
        const FightGearModel& gear = World()->FightGears[slot->first];
        // An empty slot answers 0, whereas a slot past the end gives nullopt above.
        return json(gear.HasGear() ? gear.GearID() : 0);
    });
    AutomationKeys::AddPrefix("box.", [](const std::string& rest) -> std::optional<json> {
        const auto level = SplitId(rest);
        if (!level || !World() || level->first >= static_cast<int>(World()->Levels.size())) return std::nullopt;
        // The rest is split a second time: "3.1" asks for part 1 of the level at index 3. Parts
        // run from 0 to 2.
        const auto box = SplitId(level->second);
        if (!box || !box->second.empty() || box->first > 2) return std::nullopt;
        return json(World()->Levels[level->first]->GetPartState(box->first));
    });
    // The whole remainder is the path, dots included, and the tree is asked without a check for
    // the models.
    AutomationKeys::AddPrefix("redpoint.", [](const std::string& path) -> std::optional<json> {
        return json(RedPointTree::Inst().GetRedPointCnt(path));
    });
}

