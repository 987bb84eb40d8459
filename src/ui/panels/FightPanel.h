#pragma once
// The fight screen. For now only its fight coins, which the gear board spends and earns: the
// counter "Root/CurrencyNum" of its view ("UI/FightPanel"), 22 coins when it opens. Bars,
// boosts and the level progress come with the battle.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Text;
}

class FightPanel : public BasePanel {
public:
    int Coin = 0;
    gc::Ref<gc::Text> CurrencyNumTmp;

    void Init() override;
    // Coin += value (negative to spend); the counter follows and Events::OnFightCoinChange is
    // raised.
    void SetCoin(int value);
    // A coin earned at a world position; credited at once (the flying icon comes later).
    void ShowOneCurrency(gc::Vec3 pos, float num);
    // The open fight panel, or null.
    static FightPanel* Current();
};
