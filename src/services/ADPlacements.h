#pragma once
// The placement names the game passes to SDKManager::ShowRewardAD. They name the offer (for the
// log and analytics); the service shows the same rewarded video for every one.
#include <string>

struct ADPlacements {
    static constexpr const char* Double = "double";         // double a level's reward
    static constexpr const char* Rebirth = "Rebirth";       // revive the car
    static constexpr const char* Accelerate = "Accelerate"; // speed the fight up
    static constexpr const char* Power = "power";           // free power in the fight
    static constexpr const char* FreeCoin = "freecoin";     // free coins (assembly, short of coins)
    static constexpr const char* GetAll = "getall";         // take every offered gear at once
    static constexpr const char* AdGear1 = "adgear1";       // a gear on the board that costs a video
    static constexpr const char* AdGear2 = "adgear2";       // an offered gear that costs a video
    static constexpr const char* AllActive = "allactive";   // open every magic-cube slot
    static constexpr const char* Coin = "Coin";             // the free-resources offer of coins
    static constexpr const char* Diamond = "Diamond";       // the free-resources offer of diamonds

    // One magic-cube slot, numbered from 1.
    static std::string Tesseract(int slot) { return "tesseract" + std::to_string(slot); }
    // An upgrade row's video upgrade: the item id as decimal text.
    static std::string Item(int itemId) { return std::to_string(itemId); }
};
