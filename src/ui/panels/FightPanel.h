#pragma once
// The fight screen. For now what the board and the battle use: its fight coins (the counter
// "Root/CurrencyNum" of its view "UI/FightPanel", 22 coins when it opens), the cover "Root/Mask"
// that slides over the phase changes, and under "Root/Other" (hidden in the workshop) the car's
// HP bar "CarHP" with its text "CarHP/Num", the area progress "Level" and the zombies left
// "KillNum". The boost buttons and the power bar come with the fight screen.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Node;
class Text;
}

class FightPanel : public BasePanel {
public:
    int Coin = 0;
    gc::Ref<gc::Text> CurrencyNumTmp;
    gc::Ref<gc::Node> MaskTra;
    gc::Ref<gc::Node> OtherTra;
    int KillNum = 0;
    float Power = 0;

    void Init() override;
    // Coin += value (negative to spend); the counter follows and Events::OnFightCoinChange is
    // raised.
    void SetCoin(int value);
    // A coin earned at a world position; credited at once (the flying icon comes later).
    void ShowOneCurrency(gc::Vec3 pos, float num);
    // Coins earned with count flying icons; credited at once for now.
    void ShowManyCurrency(gc::Vec3 pos, float num, int count);
    // "第 n/N 区": the current area of the level.
    void RefreshLevel();
    void RefreshCarHP(float hp, float fullHp);
    void AddPower(float value);
    void ResetKillNum(int num);
    void AddKillNum(int delta);
    // The open fight panel, or null.
    static FightPanel* Current();
};
