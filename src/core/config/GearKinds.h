#pragma once
// Which gear each creation id makes and which template each function gear uses, as data: the
// entry "GearKinds" of the resource configuration. A new function gear is a row of GearFuncData,
// a creation range here and, when it needs a behaviour of its own, a template entry.
//
//   "GearKinds": {
//     "FuncGearTemplates": {"201": "Gear/FuncGear_Persistent", ...}, "DefaultFuncGear": "Gear/FuncGear_Creat",
//     "Creations": [{"first": 101, "last": 105, "kind": "Level", "value": 1}, ...]}
//
// A creation range makes, for id in [first, last]: "Level" a level gear of level value + (id − first);
// "Multiple" a multiplier gear of value; "Func" a function gear of function id value; "FightGear" a
// function gear of the fight gear in slot value + (id − first).
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct GearCreation {
    enum class Kind { Level, Multiple, Func, FightGear };
    int First = 0, Last = 0;
    Kind kind = Kind::Level;
    float Value = 0;
};

struct GearKinds {
    std::map<int, std::string> FuncGearTemplates;
    std::string DefaultFuncGear;
    std::vector<GearCreation> Creations;

    // The template of a function gear.
    const std::string& FuncGearTemplate(int funcID) const;
    // The range that holds a creation id, or null.
    const GearCreation* CreationOf(int creatID) const;

    static bool FromJson(const nlohmann::json& j, GearKinds& out, const std::string& where, std::string& error);
};
