#pragma once
// The end of every level, won or lost (template "UI/CompletePanel", widgets under "View/Root").
// It shows how far the car got ("Progress", "NodeInfo") and the reward of the last building
// reached — its coins times one plus the completion bonus, and its diamonds; nothing when the
// car fell before the first building did — and records the progress in the level. The get
// button "ReturnBtn" credits the reward once; the offer "ADButton" asks for the "double" video
// and credits it twice (a video not watched changes nothing and the panel stays). Crediting
// covers the panel ("Mask") and returns to the workshop 1.5 s later.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

#include <vector>

namespace gc {
class Button;
class Image;
class Node;
class Slider;
class Text;
} // namespace gc

class CompletePanel : public BasePanel {
public:
    static constexpr float kReturnDelay = 1.5f;
    // Flying icons per currency when the workshop's bar shows the reward arriving.
    static constexpr int kRewardIcons = 15;

    gc::Ref<gc::Button> ADButtonBtn;
    gc::Ref<gc::Button> GetBtn;
    gc::Ref<gc::Node> RootTra;
    gc::Ref<gc::Text> CoinNumTmp;
    gc::Ref<gc::Text> DiamondNumTmp;
    gc::Ref<gc::Slider> ProgressSld;
    gc::Ref<gc::Text> NodeInfoTmp;
    gc::Ref<gc::Node> Group_IconTra;
    gc::Ref<gc::Node> IconItemTra;
    gc::Ref<gc::Node> MaskImg;

    float CoinNum = 0;
    float DiamondNum = 0;
    float Multiple = 1;
    std::vector<gc::Ref<gc::Node>> HouseList;

    void Awake() override;
    void Init() override;
    void GetBtnCB();
    void ADButtonBtnCB();
    void GetReward();
    void CloseBtnCB() override;
    // The buildings passed when the level ended.
    int Reached() const { return reached_; }

private:
    void InitLevel();
    void InitReward();

    int reached_ = 0;
    bool credited_ = false;
};
