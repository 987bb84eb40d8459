/*
 * Boils the game's state down to six 64-bit hashes that can be stored as text and compared later.
 * Now fills the parts from driver keys, the saved records, the random source and the active scene.
 * Hex and FromHex carry them to text and back, and Differences turns unequal parts into names. The
 * index of a part is its identity throughout.
 */
#include "app/StateDigest.h"

#include "core/DataContral.h"
#include "core/save/GameInfo.h"
#include "core/save/PlayerInfo.h"
#include "platform/AutomationKeys.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

// The driver's values of the keys together, so a part reads the state as the driver sees it.
std::uint64_t HashKeys(std::initializer_list<const char*> keys) {
    nlohmann::json values = nlohmann::json::array();
    // A key without a value becomes null instead of being skipped, so the others keep their places
    // and an absent value still affects the hash.
    for (const char* key : keys) values.push_back(gc::AutomationKeys::Get(key).value_or(nullptr));
    return StateDigest::Hash(values.dump());
}

} // namespace

// Over the text of the values, exact floats included.
std::uint64_t StateDigest::Hash(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // The multiplication wraps modulo 2^64, which FNV-1a relies on. Reading unsigned bytes keeps
    // characters above 127 from being sign-extended into the upper bits.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The order must match the indices Now fills, since Differences looks names up by index.
const std::array<const char*, StateDigest::kParts>& StateDigest::PartNames() {
    static const std::array<const char*, kParts> names{"wallet", "progression", "board", "battle", "random", "scene"};
    return names;
}

StateDigest StateDigest::Now() {
    StateDigest d;
    d.parts[0] = HashKeys({"coin", "diamond", "fight.coin"});
    nlohmann::json records = nlohmann::json::array();
    // A record that is not loaded goes in as null, so the digest can be taken before the data is
    // there.
    records.push_back(DataContral::gameData ? DataContral::gameData->ToJson() : nlohmann::json());
    records.push_back(DataContral::playerData ? DataContral::playerData->ToJson() : nlohmann::json());
    d.parts[1] = Hash(records.dump());
    d.parts[2] = HashKeys({"board.seats", "board.ready"});
    d.parts[3] = HashKeys({"battle.state", "battle.houseIndex", "battle.house", "battle.enemies", "battle.projectiles",
                           "battle.damageDealt", "battle.result", "car", "camera.mode", "fight.power", "fight.hp"});
    // The seed alone would hide an extra draw: seed 7 after 12 draws hashes "7:12", after 13 draws
    // "7:13".
    d.parts[4] = Hash(std::to_string(gc::Random::CurrentSeed()) + ":" + std::to_string(gc::Random::Draws()));
    const nlohmann::json scene{gc::Engine::Inst().Scenes().ActiveScene().Name(), gc::Time::time(),
                               gc::Time::timeScale(), gc::Time::frameCount()};
    d.parts[5] = Hash(scene.dump());
    return d;
}

std::vector<std::string> StateDigest::Differences(const StateDigest& other) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kParts; ++i)
        if (parts[i] != other.parts[i]) out.emplace_back(PartNames()[i]);
    return out;
}

std::array<std::string, StateDigest::kParts> StateDigest::Hex() const {
    std::array<std::string, kParts> out;
    for (std::size_t i = 0; i < kParts; ++i) {
        char buffer[17];
        // to_chars writes neither leading zeros nor a terminator, so the length comes from end and
        // the padding is added below: 255 gives "ff", then fourteen zeros in front.
        const auto [end, ec] = std::to_chars(buffer, buffer + 16, parts[i], 16);
        const std::string digits(buffer, end);
        out[i] = std::string(16 - digits.size(), '0') + digits;
    }
    return out;
}

bool StateDigest::FromHex(const std::array<std::string, kParts>& hex, StateDigest& out) {
    for (std::size_t i = 0; i < kParts; ++i) {
        const std::string& h = hex[i];
        // Only the exact form Hex writes is taken, lower case and full length. Parts before a bad
        // one have already been written to out when this returns false.
        if (h.size() != 16 || h.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
        std::from_chars(h.data(), h.data() + h.size(), out.parts[i], 16);
    }
    return true;
}
