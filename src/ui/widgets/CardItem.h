#pragma once
// An equipment card tile: the item's icon bobbing gently, the cards waiting ("x 12"), and for an
// owned item its rank, its progress in the rank and an arrow when it can advance; an item not
// yet owned shows "New" instead. Taking the cards levels the item once per card at once (so a
// tile closed in the middle of its count loses nothing) while the count runs down on screen;
// a taken tile turns grey with a check mark.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TweenHandle.h"

namespace gc {
class Image;
class Node;
class ParticleEmitter;
class Slider;
class Text;
} // namespace gc
class EquipItemModel;

class CardItem : public gc::Component {
public:
    gc::Ref<gc::Node> ProgressTra;     // "Progress"
    gc::Ref<gc::Slider> ProgressSld;   // "Progress"
    gc::Ref<gc::Text> LvTmp;           // "Progress/Lv"
    gc::Ref<gc::Text> ScaleTmp;        // "Progress/Scale"
    gc::Ref<gc::Node> Icon_UpImg;      // "Progress/Icon_Up"
    gc::Ref<gc::Image> IconImg;        // "Icon"
    gc::Ref<gc::Text> CardNumTmp;      // "CardNum"
    gc::Ref<gc::Node> NewImg;          // "New"
    gc::Ref<gc::Node> CheckImg;        // "Check", hidden when created
    gc::Ref<gc::ParticleEmitter> Effect; // "Effect", optional
    EquipItemModel* Model = nullptr;
    int Num = 0;

    void Awake() override;
    // Shows model with num cards waiting; without a model the tile is switched off.
    void RefreshData(EquipItemModel* model, int num);
    void Refresh(int num);
    // Applies the cards: sound, effect, a punch of the icon and the count running down.
    void GetReward();
    // Greys the tile out as taken.
    void Hide(bool isInit);

private:
    gc::Routine ICountDown(int num);
    gc::TweenHandle IconMove;
    float iconY_ = 0;
};
