/*
 * Shows a stack of cards for one equipment item and turns them into levels. RefreshData sets the
 * model and the count and starts the icon's movement, GetReward applies the cards, and Hide stops
 * the movement. Refresh draws whatever count it is given and leaves Num alone, which lets the
 * countdown show falling numbers while the model already has its new levels.
 */
#include "ui/widgets/CardItem.h"

#include "fx/AudioControl.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/Random.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "progression/EquipItemModel.h"
#include "ui/framework/NodeFind.h"

namespace {
// Pause between two numbers of the countdown; 12 cards take 12 pauses, 0.6 s in all.
constexpr float kCountStep = 0.05f;
}

void CardItem::Awake() {
    ProgressTra = node()->Find("Progress");
    ProgressSld = FindIn<gc::Slider>(node(), "Progress");
    LvTmp = FindIn<gc::Text>(node(), "Progress/Lv");
    ScaleTmp = FindIn<gc::Text>(node(), "Progress/Scale");
    Icon_UpImg = node()->Find("Progress/Icon_Up");
    IconImg = FindIn<gc::Image>(node(), "Icon");
    CardNumTmp = FindIn<gc::Text>(node(), "CardNum");
    NewImg = node()->Find("New");
    CheckImg = node()->Find("Check");
    Effect = FindIn<gc::ParticleEmitter>(node(), "Effect");
    if (CheckImg) CheckImg->SetActive(false);
    // The resting height is stored before a tween moves the icon. RefreshData starts from it each
    // time, so repeated calls do not let the icon wander.
    if (IconImg) iconY_ = IconImg->node()->LocalPosition().y;
}

void CardItem::RefreshData(EquipItemModel* model, int num) {
    Model = model;
    Num = num;
    if (IconImg) IconImg->SetGrey(false);
    if (CheckImg) CheckImg->SetActive(false);
    if (!Model) {
        node()->SetActive(false);
        return;
    }
    node()->SetActive(true);
    Refresh(num);
    if (gc::Node* icon = IconImg ? IconImg->node() : nullptr) {
        // The old endless loop must stop before the position is reset, or two tweens would pull at
        // the same icon.
        IconMove.Kill();
        icon->SetLocalPosition({icon->LocalPosition().x, iconY_});
        // The target height and the start delay are random, so that neighbouring tiles do not bob
        // in step.
        const float to = iconY_ + static_cast<float>(gc::Random::RangeInclusive(-10, 9));
        IconMove = gc::Tweens::LocalMoveY(icon, to, 1.5f)
                       .SetEase(gc::Ease::Linear)
                       .SetLoops(-1, gc::LoopType::Yoyo)
                       .SetDelay(gc::Random::Range(0.0f, 0.5f));
    }
}

void CardItem::Refresh(int num) {
    if (CardNumTmp) CardNumTmp->SetText("x " + std::to_string(num));
    if (!Model) return;
    if (IconImg) IconImg->SetSpritePath(Model->Icon());
    // Level 0 means not owned. The parts under "Progress" are then left unfilled, since their
    // parent is hidden.
    const bool owned = Model->LV() != 0;
    if (ProgressTra) ProgressTra->SetActive(owned);
    if (NewImg) NewImg->SetActive(!owned);
    if (!owned) return;
    if (ProgressSld) ProgressSld->SetValue(Model->Progress(), false);
    if (LvTmp) LvTmp->SetText(std::to_string(Model->Rank()));
    if (ScaleTmp) ScaleTmp->SetText(std::to_string(Model->LocalLV()) + " / " + std::to_string(Model->LocalMaxLV()));
    if (Icon_UpImg) Icon_UpImg->SetActive(Model->CanAdvanced());
}

void CardItem::GetReward() {
    if (!Model) return;
    AudioControl::ShowSFX("抽卡获得物品跟特效一起播", 2);
    if (Effect) Effect->Play();
    if (IconImg) gc::Tweens::PunchScale(IconImg->node(), {0.3f, 0.3f}, 0.8f, 5, 1);
    // The count is copied and Num set to 0, so a second call finds no cards and adds no levels.
    const int cards = Num;
    for (int i = 0; i < cards; ++i) Model->AddLV();
    Num = 0;
    StartCoroutine(ICountDown(cards));
}

gc::Routine CardItem::ICountDown(int num) {
    // For 3 cards this draws 2, 1 and 0; for 0 cards the loop does not run.
    for (int left = num - 1; left >= 0; --left) {
        co_await gc::Wait{kCountStep};
        Refresh(left);
    }
}

void CardItem::Hide(bool) {
    IconMove.Kill();
    if (IconImg) IconImg->SetGrey(true);
    if (CheckImg) CheckImg->SetActive(true);
}
