#pragma once
// One magic-cube slot: its bonus and level, and while its boost runs the time left (checked
// every 0.1 s of game time). A rewarded video ("tesseract1" … "tesseract3") levels the cube and
// starts its boost for ten minutes; while the boost runs the video button hides.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace gc {
class Button;
class Slider;
class Text;
} // namespace gc
class MagicCubeItemModel;

class MagicCubeItem : public gc::Component {
public:
    gc::Ref<gc::Button> ADButtonBtn; // "ADButton"
    gc::Ref<gc::Text> InfoTmp;       // "Info"
    gc::Ref<gc::Text> ValueTmp;      // "Value"
    gc::Ref<gc::Slider> ProgressSld; // "Progress"
    gc::Ref<gc::Text> ProgressScaleTmp; // "Progress/ProgressScale"
    gc::Ref<gc::Text> LvTmp;         // "Lv"
    gc::Ref<gc::Button> FreeBtn;     // "Free", hidden
    gc::Ref<gc::Text> TimeTmp;       // "Time"
    int Index = 0;
    MagicCubeItemModel* Model = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Init(MagicCubeItemModel* itemModel);
    void Refresh();
    void RefreshTime();
    void ADButtonBtnCB();
    void FreeBtnCB();
    void Active();
};
