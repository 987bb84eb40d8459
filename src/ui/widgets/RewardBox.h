#pragma once
// One of the three milestone chests on the level selector. A chest is locked until the player
// has passed its wave of the level, then ready (it pulses) until opened, then finished. Opening
// a ready chest credits its coins and diamonds with the flying-currency animation, once. A tap
// on a locked chest shows what it holds until the next tap.
#include "platform/Ref.h"
#include "platform/Component.h"

#include <vector>

namespace gc {
class Button;
class Image;
class Node;
class Text;
} // namespace gc
class LevelModel;

class RewardBox : public gc::Component {
public:
    gc::Ref<gc::Image> RewardImg;     // "Reward"
    gc::Ref<gc::Text> CoinNumTmp;     // "Reward/CoinNum"
    gc::Ref<gc::Text> DiamondNumTmp;  // "Reward/DiamondNum"
    gc::Ref<gc::Image> LockImg;       // "Lock"
    gc::Ref<gc::Node> CanGetTra;      // "CanGet"
    gc::Ref<gc::Node> FinishTra;      // "Finish"
    gc::Ref<gc::Text> InfoTmp;        // "Info"
    gc::Ref<gc::Button> Btn;          // on the chest
    int Index = 0;
    std::vector<float> Rewards;
    LevelModel* Model = nullptr;
    bool IsShowReward = false;

    void Awake() override;
    void OnDestroy() override;
    void Init(int index, LevelModel* model);
    void InitUI();
    void RefreshState();
    void BtnCB();

private:
    int State() const;
    void ShowReward(bool show);
    int listener_ = 0;
};
