/*
 * Holds the paths, with segments split at '|', that RedPointTree::Init inserts into a fresh tree;
 * deeper paths such as one per cube are created when first set.
 */
#pragma once
// The red-point paths the game registers at start.
#include <array>

struct RedPointNames {
    static constexpr const char* Root = "Root";
    static constexpr const char* WorkShop = "Root|WorkShop";
    static constexpr const char* WorkShop_Unlock = "Root|WorkShop|Unlock";
    static constexpr const char* WorkShop_Advanced = "Root|WorkShop|Advanced";
    static constexpr const char* Equip = "Root|Equip";
    static constexpr const char* Equip_New = "Root|Equip|New";
    static constexpr const char* Equip_CanUp = "Root|Equip|CanUp";
    static constexpr const char* Card = "Root|Card";
    static constexpr const char* Card_CanExtract = "Root|Card|CanExtract";
    static constexpr const char* MagicCube = "Root|MagicCube";
    // A null entry would break Init, so keep the size equal to the number of paths.
    static constexpr std::array<const char*, 10> NodeList = {
        Root, WorkShop, WorkShop_Unlock, WorkShop_Advanced, Equip, Equip_New, Equip_CanUp, Card, Card_CanExtract,
        MagicCube};
};
