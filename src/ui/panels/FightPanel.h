#pragma once
// The fight screen (template "UI/FightPanel", its widgets under "View/Root"): the fight coins
// ("CurrencyNum", 22 when a fight opens) with their flying icons, the progress through the
// level's areas ("Progress" with one icon per building, "NodeInfo"), the cover "Mask" the battle
// slides between the phases, and under "Other" (hidden while the board is edited) the car's HP
// ("HPProgress"), the zombies left ("Kill/KillNum"), the two video boosts and the power bar.
//
// Boosts: "AccelerateBuff/AccelerateBuff" asks for the "Accelerate" video and runs the game 1.3
// times faster for 300 s of game time (the world's AccelerateTime, which outlives the fight);
// "PowerBuff/PowerBuff" asks for the "power" video and gives 30 s of free power. Holding
// "Accelerate" doubles the main gears' speed and drains the power bar (100 a second, so a full
// bar of 1000 lasts 10 s) unless free power runs; it refills by 16.6 a second while not held. An
// empty bar lets go of the button and makes the free-power offer pulse five times. While the
// board is edited the free-power time and the refill stop; the acceleration time does not.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"
#include "ui/framework/BasePanel.h"

#include <vector>

namespace gc {
class Button;
class Image;
class Node;
class Slider;
class Text;
class UIParticles;
} // namespace gc

class FightPanel : public BasePanel {
public:
    static constexpr int kStartCoin = 22;
    static constexpr float kStartPower = 500;
    static constexpr float kAccelerateSeconds = 300;
    static constexpr float kFreePowerSeconds = 30;

    gc::Ref<gc::Node> RootTra;
    gc::Ref<gc::Text> CurrencyNumTmp;
    gc::Ref<gc::Slider> ProgressSld;
    gc::Ref<gc::Text> NodeInfoTmp;
    gc::Ref<gc::Node> Group_IconTra;
    gc::Ref<gc::Node> IconItemTra;
    gc::Ref<gc::Node> OtherTra;
    gc::Ref<gc::Node> AccelerateBuffTra;
    gc::Ref<gc::Button> AccelerateBuffBtn;
    gc::Ref<gc::Node> AccelerateShowTra;
    gc::Ref<gc::Text> AccelerateTimeTmp;
    gc::Ref<gc::Slider> HPProgressSld;
    gc::Ref<gc::Text> HPScaleTmp;
    gc::Ref<gc::Slider> PowerProgressSld;
    gc::Ref<gc::Image> FillImg;
    gc::Ref<gc::UIParticles> PowerEffect;
    gc::Ref<gc::UIParticles> PowerFireEffect;
    gc::Ref<gc::Button> AccelerateBtn;
    gc::Ref<gc::Node> PowerShow2Tra;
    gc::Ref<gc::Text> PowerTime2Tmp;
    gc::Ref<gc::Node> PowerBuffTra;
    gc::Ref<gc::Button> PowerBtn;
    gc::Ref<gc::Node> PowerShowTra;
    gc::Ref<gc::Text> PowerTimeTmp;
    gc::Ref<gc::Text> KillNumTmp;
    gc::Ref<gc::Node> MaskTra;

    int Coin = 0;
    int KillNum = 0;
    std::vector<gc::Ref<gc::Node>> HouseList;
    float PowerValue = kStartPower;
    float PowerTime = 0;
    bool IsAccelerateBtnDown = false;

    void Awake() override;
    void Init() override;
    void Update() override;

    // Coin += value (negative to spend); the counter follows and Events::OnFightCoinChange is
    // raised.
    void SetCoin(int value);
    // One coin flies from a world point to the counter and is credited when it lands.
    void ShowOneCurrency(gc::Vec3 pos, float num);
    // count coins burst from a world point and fly to the counter; num is credited at the end.
    void ShowManyCurrency(gc::Vec3 pos, float num, int count);
    void RefreshLevel();
    void RefreshCarHP(float hp, float fullHp);
    void ResetKillNum(int num);
    // delta enemies more (-1 when one of the building's enemies is removed).
    void AddKillNum(int delta);
    void AddPower(float value, bool showWhite = false);

    void AccelerateBuffBtnCB();
    void PowerBtnCB();
    void OnAccelerateBtnDown();
    void OnOnAccelerateBtnUp();
    void RefreshPowerBuffState(bool isChange);
    void RefreshPower();
    void RefreshAccelerate();

    // The open fight panel, or null.
    static FightPanel* Current();

private:
    void InitLevel();
    // Where a point of the screen lies under RootTra.
    gc::Vec3 ToRoot(gc::Vec2 screen) const;
    void Land(gc::Node* icon, float delay, int credit);

    gc::TweenHandle ShowWhiteTweener;
    // The whole seconds the accelerate and power countdowns show (-1: not shown yet).
    long long accelerateShown_ = -1, powerShown_ = -1;
};
