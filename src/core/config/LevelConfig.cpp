/*
 * Reads a level type's list of enemy template paths from JSON and finds the path that belongs to
 * an enemy id.
 */
#include "core/config/LevelConfig.h"

#include "platform/Paths.h"

const std::string* LevelConfig::GetEnemy(int enemyID) const {
    // Id 3002 gives 3002 / 1000 - 1 = 2, the third template; ids below 1000 give a negative index
    // and so null.
    const int index = enemyID / 1000 - 1;
    return index >= 0 && index < static_cast<int>(Enemys.size()) ? &Enemys[index] : nullptr;
}

bool LevelConfig::FromJson(const nlohmann::json& j, LevelConfig& out, const std::string& where, std::string& error) {
    auto it = j.is_object() ? j.find("Enemys") : j.end();
    if (it == j.end() || !it->is_array()) {
        error = where + ".Enemys: expected a list of enemy template paths";
        return false;
    }
    // Cleared only once the list itself is known to be there; a bad entry later leaves the paths
    // read before it in out.
    out.Enemys.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& path = (*it)[i];
        if (!path.is_string() || !gc::Paths::IsSafeResourcePath(path.get<std::string>())) {
            error = where + ".Enemys[" + std::to_string(i) + "]: expected a resource path such as \"Enemy/Zombie\"";
            return false;
        }
        out.Enemys.push_back(path.get<std::string>());
    }
    return true;
}
