#pragma once
// The enemy templates of one level type. An enemy id of the area tables encodes template and
// skin: template number id / 1000 is Enemys[id / 1000 - 1], the skin is id % 1000. The special
// enemy is always Enemys[4].
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct LevelConfig {
    std::vector<std::string> Enemys; // template resource paths

    // The template of an enemy id, or null when the id names no template of this list.
    const std::string* GetEnemy(int enemyID) const;
    static bool FromJson(const nlohmann::json& j, LevelConfig& out, const std::string& where, std::string& error);
};
