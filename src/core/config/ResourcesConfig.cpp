/*
 * Turns the resource asset into a ResourcesConfig. Load fetches the JSON tree and hands it to
 * FromJson, which checks the plain fields with small typed readers and leaves level types and gear
 * kinds to their own FromJson functions. Reading stops at the first problem. The result grows in a
 * local object and is moved to out after the last check, so a failed call leaves out as it was.
 */
#include "core/config/ResourcesConfig.h"

#include "platform/Resources.h"

namespace {

using nlohmann::json;

bool ReadTexts(const json& j, const char* key, std::vector<std::string>& out, std::string& error) {
    auto it = j.find(key);
    bool ok = it != j.end() && it->is_array();
    // Checked element by element because the conversion below throws on an element that is not a
    // text. An empty list passes.
    for (std::size_t i = 0; ok && i < it->size(); ++i) ok = (*it)[i].is_string();
    if (!ok) {
        error = std::string(ResourcesConfig::AssetFile) + ": " + key + " must be a list of texts";
        return false;
    }
    out = it->get<std::vector<std::string>>();
    return true;
}

bool ReadWholeNumbers(const json& j, const char* key, std::vector<int>& out, std::string& error) {
    auto it = j.find(key);
    bool ok = it != j.end() && it->is_array();
    // A number written with a decimal point is refused even when it is whole: in [1, 2.0] the
    // second element is stored as floating point.
    for (std::size_t i = 0; ok && i < it->size(); ++i) ok = (*it)[i].is_number_integer();
    if (!ok) {
        error = std::string(ResourcesConfig::AssetFile) + ": " + key + " must be a list of whole numbers";
        return false;
    }
    out = it->get<std::vector<int>>();
    return true;
}

bool ReadText(const json& j, const char* key, std::string& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
        error = std::string(ResourcesConfig::AssetFile) + ": " + key + " must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

const LevelConfig* ResourcesConfig::GetLevelConfig(int levelType) const {
    // Level type 3 needs at least four entries. The pointer leads into LevelConfigs, so it is
    // valid only while that list is not changed.
    return levelType >= 0 && levelType < static_cast<int>(LevelConfigs.size()) ? &LevelConfigs[levelType] : nullptr;
}

bool ResourcesConfig::FromJson(const json& j, ResourcesConfig& out, std::string& error) {
    if (!j.is_object()) {
        error = std::string(AssetFile) + ": expected an object";
        return false;
    }
    ResourcesConfig config;
    // The chain stops at the first reader that fails, so error names the first bad field in this
    // order.
    if (!ReadTexts(j, "CurrencyIcons", config.CurrencyIcons, error) ||
        !ReadTexts(j, "CurrencyNames", config.CurrencyNames, error) ||
        !ReadWholeNumbers(j, "ResourcesRewards", config.ResourcesRewards, error) ||
        !ReadText(j, "OutLineMat", config.OutLineMat, error) || !ReadText(j, "GrayUIMat", config.GrayUIMat, error) ||
        !ReadText(j, "DamageMat", config.DamageMat, error) ||
        !ReadText(j, "Energy_Ball_Red", config.Energy_Ball_Red, error))
        return false;
    auto frost = j.find("FrostColor");
    // The size is tested before the loop and the reads below index elements 0 to 3.
    bool frostOk = frost != j.end() && frost->is_array() && frost->size() == 4;
    for (std::size_t i = 0; frostOk && i < 4; ++i) frostOk = (*frost)[i].is_number();
    if (!frostOk) {
        error = std::string(AssetFile) + ": FrostColor must be four numbers r, g, b, a";
        return false;
    }
    config.FrostColor = {(*frost)[0].get<float>(), (*frost)[1].get<float>(), (*frost)[2].get<float>(),
                         (*frost)[3].get<float>()};
    auto levels = j.find("LevelConfigs");
    // Unlike the text and number lists above, this one must not be empty.
    if (levels == j.end() || !levels->is_array() || levels->empty()) {
        error = std::string(AssetFile) + ": LevelConfigs must list the enemy templates of each level type";
        return false;
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        LevelConfig level;
        // For the second entry the prefix is "Config/ResourcesConfig.json: LevelConfigs[1]", to
        // which the level reader adds ".Enemys".
        if (!LevelConfig::FromJson((*levels)[i], level, std::string(AssetFile) + ": LevelConfigs[" + std::to_string(i) + "]",
                                   error))
            return false;
        config.LevelConfigs.push_back(std::move(level));
    }
    auto gears = j.find("GearKinds");
    if (gears == j.end()) {
        error = std::string(AssetFile) + ": GearKinds must say which gear each creation id makes";
        return false;
    }
    if (!GearKinds::FromJson(*gears, config.Gears, std::string(AssetFile) + ": GearKinds", error)) return false;
    // Last step on purpose: out changes only when everything was read.
    out = std::move(config);
    return true;
}

bool ResourcesConfig::Load(ResourcesConfig& out, std::string& error) {
    const json* tree = gc::Resources::LoadJson(AssetFile, &error);
    // A null tree ends the load here, before it could be dereferenced.
    return tree && FromJson(*tree, out, error);
}
