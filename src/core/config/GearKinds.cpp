/*
 * Turns the JSON that describes gear kinds into a checked GearKinds and answers lookups by
 * function id and creation id. FromJson uses ReadId and ReadKind for single fields of a range and
 * stops at the first fault, putting its place in the error text. The range lookup takes the first
 * match, which is the only one because reading refuses overlaps.
 */
#include "core/config/GearKinds.h"

#include <cmath>
#include <cstdlib>

namespace {

using nlohmann::json;

bool ReadKind(const std::string& name, GearCreation::Kind& kind) {
    static const std::map<std::string, GearCreation::Kind> kinds = {{"Level", GearCreation::Kind::Level},
                                                                    {"Multiple", GearCreation::Kind::Multiple},
                                                                    {"Func", GearCreation::Kind::Func},
                                                                    {"FightGear", GearCreation::Kind::FightGear}};
    auto it = kinds.find(name);
    if (it == kinds.end()) return false;
    kind = it->second;
    return true;
}

// Accepts whole numbers from 0 to 1000000; 5.0 is refused because the parser holds it as a float.
// The range is tested on a long long, before the narrowing to int could change the value.
bool ReadId(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    const auto v = it->get<long long>();
    if (v < 0 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

const std::string& GearKinds::FuncGearTemplate(int funcID) const {
    auto it = FuncGearTemplates.find(funcID);
    return it != FuncGearTemplates.end() ? it->second : DefaultFuncGear;
}

// The pointer leads into Creations, so it must not be kept across a change to that vector.
const GearCreation* GearKinds::CreationOf(int creatID) const {
    for (const GearCreation& c : Creations)
        if (creatID >= c.First && creatID <= c.Last) return &c;
    return nullptr;
}

bool GearKinds::FromJson(const json& j, GearKinds& out, const std::string& where, std::string& error) {
    const auto fail = [&](const std::string& what) {
        error = where + ": " + what;
        return false;
    };
    if (!j.is_object()) return fail("expected an object");
    GearKinds kinds;
    auto templates = j.find("FuncGearTemplates");
    if (templates == j.end() || !templates->is_object()) return fail("FuncGearTemplates must map function ids to templates");
    for (const auto& [key, value] : templates->items()) {
        char* end = nullptr;
        // "201" gives 201 with end on the terminator, while "201a" leaves end on the letter and is
        // refused. An empty key needs its own test, since end is on the terminator there too. An
        // overflowing number becomes the largest or smallest long, which the range test refuses.
        const long id = std::strtol(key.c_str(), &end, 10);
        if (key.empty() || *end != '\0' || id < 0 || id > 1000000 || !value.is_string())
            return fail("FuncGearTemplates: \"" + key + "\" must be a function id naming a template");
        kinds.FuncGearTemplates[static_cast<int>(id)] = value.get<std::string>();
    }
    auto fallback = j.find("DefaultFuncGear");
    if (fallback == j.end() || !fallback->is_string()) return fail("DefaultFuncGear must be a template");
    kinds.DefaultFuncGear = fallback->get<std::string>();
    auto creations = j.find("Creations");
    if (creations == j.end() || !creations->is_array()) return fail("Creations must list the creation id ranges");
    for (std::size_t i = 0; i < creations->size(); ++i) {
        const json& c = (*creations)[i];
        const std::string at = "Creations[" + std::to_string(i) + "]";
        GearCreation range;
        auto kind = c.is_object() ? c.find("kind") : c.end();
        auto value = c.is_object() ? c.find("value") : c.end();
        if (!c.is_object() || !ReadId(c, "first", range.First) || !ReadId(c, "last", range.Last) ||
            range.Last < range.First)
            return fail(at + " needs whole ids first <= last");
        if (kind == c.end() || !kind->is_string() || !ReadKind(kind->get<std::string>(), range.kind))
            return fail(at + ": kind must be Level, Multiple, Func or FightGear");
        if (value == c.end() || !value->is_number() || !std::isfinite(value->get<double>()))
            return fail(at + ": value must be a number");
        range.Value = value->get<float>();
        // Both ends are inclusive, so 105 to 110 after 101 to 105 clashes: 105 <= 105 and 101 <=
        // 110.
        for (const GearCreation& other : kinds.Creations)
            if (range.First <= other.Last && other.First <= range.Last) return fail(at + " overlaps an earlier range");
        kinds.Creations.push_back(range);
    }
    // Assigned only after every check, so a failed read leaves out as it was.
    out = std::move(kinds);
    return true;
}
