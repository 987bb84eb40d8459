/*
 * Groups the shared values in one struct that needs no instance, since its members are all static.
 * The constexpr ones are compiled into the code that uses them, so changing one means rebuilding
 * its users. AppId, AppKey and RewardedVideoID are looked up at run time instead, so a changed
 * setting needs no rebuild.
 */
#pragma once
// The game's tuning constants. The ad service's ids and key are settings, read through the
// functions at the end.
#include <array>
#include <string>

struct Const {
    static constexpr const char* Shop_EquipCard = "Shop_EquipCard";
    // From here to Shop_Card the text adds "Reward" to the constant's name, so use the constant
    // and don't spell its name as a string.
    static constexpr const char* Shop_DayFree = "Shop_DayFreeReward";
    static constexpr const char* Shop_Meat = "Shop_MeatReward";
    static constexpr const char* Shop_Fat = "Shop_FatReward";
    static constexpr const char* Shop_Diamond = "Shop_DiamondReward";
    static constexpr const char* Shop_Gene = "Shop_GeneReward";
    static constexpr const char* Shop_Card = "Shop_CardReward";
    static constexpr const char* SpeedGearBuff = "SpeedGearBuff";
    static constexpr const char* AccelerateBtnBuff = "AccelerateBtnBuff";

    static constexpr int CardRewardNum = 200;
    static constexpr int OneCardDiamondNum = 100;
    static constexpr int FreeCoinNum = 15;
    static constexpr int FreeDiamondNum = 150;
    static constexpr int FreePowerMultiple = 30;
    static constexpr int MaxEnemyNum = 60;
    static constexpr int MaxWeaponRank = 8;
    static constexpr int EquipRefreshTime = 1800;
    static constexpr int AdvancedDiamondReward = 300;
    static constexpr int GearRefreshCoin = 10;
    static constexpr int MaxLevelIndex = 10;
    // The most any wallet slot holds (far beyond play; float still counts whole coins well up to it).
    static constexpr double MaxCurrency = 1e15;
    static constexpr int MaxGearLevel = 4;
    static constexpr int AllGetNum = 2;

    static constexpr float BoxH = 1.4f;
    static constexpr float BulletSpeed = 80.0f;
    static constexpr float BuyBoxConsume = 80.0f;
    static constexpr float UnlockWeapon1 = 90.0f;
    static constexpr float UnlockWeapon2 = 200.0f;
    static constexpr float UnlockWeapon3 = 300.0f;
    static constexpr float PlayerDamage_Shotgun = 100.0f;
    static constexpr float PlayerDamage_Rifle = 100.0f;
    static constexpr float PlayerDamage_Laser = 50.0f;
    static constexpr int Player_Shotgun_Num = 5;
    // A float, unlike Player_Shotgun_Num, so dividing an int by it keeps the fraction: 7 / 30.0f
    // is about 0.23, while 7 / 5 gives 1.
    static constexpr float Player_Rifle_Num = 30.0f;
    static constexpr float Player_Laser_Time = 5.0f;
    static constexpr float AttackHouseDistance = 6.0f;
    static constexpr float CarSpeed = 1.4f;
    static constexpr float WheelSpeed = 180.0f;
    static constexpr float PlaneH = -0.26f;
    static constexpr float FreePowerSleepTime = 30.0f;
    static constexpr float AccelerateScale = 1.3f;
    static constexpr float GearOffset = 0.2f;
    static constexpr float MaxPower = 1000.0f;
    // The full range of MaxPower takes about 60 time units at this rate (1000 / 16.6) and 10 at
    // PowerUseSpeed (1000 / 100), so changing MaxPower stretches both spans.
    static constexpr float PowerAddSpeed = 16.6f;
    static constexpr float PowerUseSpeed = 100.0f;
    static constexpr float MagicCubeBuffTime = 600.0f;
    static constexpr float CarMaskWidth = 1850.0f;

    // The entries total 1000 here but 380 and 850 in the next two rows, so a weight reads as a
    // share only against its own row's total: 450 of 1000 is 45%.
    static constexpr std::array<int, 3> CardRefreshWeights = {450, 350, 200};
    static constexpr std::array<int, 3> CardGetWeights = {200, 100, 80};
    static constexpr std::array<int, 3> CardNumWeights = {450, 350, 50};
    // Indexing a std::array with [] does not check the range, so an index that can grow has to be
    // held to 0..2 before it picks an entry.
    static constexpr std::array<int, 3> RefreshCardConsume = {100, 150, 200};

    // Physics layer masks.
    static constexpr int EnemyLayer = 0x38380; // layers 7, 8, 9, 15, 16, 17
    // Bit n stands for layer n, so layer 6 is 1 << 6 = 0x40. A mask of several layers joins their
    // bits: EnemyLayer is 0x380 (layers 7 to 9) plus 0x38000 (layers 15 to 17).
    static constexpr int PlayerLayer = 0x40;   // layer 6
    static constexpr int PlaneLayer = 0x2000;  // layer 13: ground
    static constexpr int GearLayer = 0x40000;  // layer 18
    static constexpr int SeatLayer = 0x80000;  // layer 19
    static constexpr int CarLayer = 0x400;     // layer 10

    static constexpr std::array<int, 3> BoxRewardNode = {4, 7, 10};

    // The ad mediation service's ids and key (settings "ads.appId", "ads.appKey",
    // "ads.rewardedVideoId"); no interstitial or banner placements are used.
    static std::string AppId();
    static std::string AppKey();
    static std::string RewardedVideoID();
    static constexpr const char* InterstitialID = "";
    static constexpr const char* BannerID = "";
};
