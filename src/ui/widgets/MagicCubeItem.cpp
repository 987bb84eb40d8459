/*
 * Drives one cube slot from the model handed to Init and from the timer the current world's
 * MagicCube keeps for the slot's index. Awake must come before Init, since it finds the widgets
 * and sets Index. A watched video or the free button ends in Active, which raises the level, adds
 * the timed buff and redraws. The periodic RefreshTime then swaps the video button for the
 * countdown and back.
 */
#include "ui/widgets/MagicCubeItem.h"

#include "core/BuffMgr.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/SceneExtension.h"
#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "progression/CubeBuff.h"
#include "progression/PlayerModel.h"
#include "services/ADPlacements.h"
#include "ui/widgets/ADButton.h"
#include "ui/framework/NodeFind.h"

#include <sstream>

namespace {

// A number in its shortest plain form (5, 2.5), as the bonus is shown.
std::string Plain(float v) {
    // A stream's default format keeps six significant digits and drops trailing zeros, so small
    // float errors from the multiplication by 100 do not show.
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

void MagicCubeItem::Awake() {
    ADButtonBtn = FindIn<gc::Button>(node(), "ADButton");
    InfoTmp = FindIn<gc::Text>(node(), "Info");
    ValueTmp = FindIn<gc::Text>(node(), "Value");
    ProgressSld = FindIn<gc::Slider>(node(), "Progress");
    ProgressScaleTmp = FindIn<gc::Text>(node(), "Progress/ProgressScale");
    LvTmp = FindIn<gc::Text>(node(), "Lv");
    FreeBtn = FindIn<gc::Button>(node(), "Free");
    TimeTmp = FindIn<gc::Text>(node(), "Time");
    if (FreeBtn) FreeBtn->node()->SetActive(false);
    // The order among siblings picks the timer, the buff name and the video placement, so moving a
    // slot in the template changes all three.
    Index = node()->SiblingIndex();
}

void MagicCubeItem::OnDestroy() {
    GameSupport::OnFreeUpdate.Remove(this);
    for (gc::Button* b : {ADButtonBtn.Get(), FreeBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void MagicCubeItem::Init(MagicCubeItemModel* itemModel) {
    // The model is borrowed and must not be null here: InfoStr is read below without the check
    // that Refresh makes.
    Model = itemModel;
    if (ADButtonBtn) ADButtonBtn->AddListener([this] { ADButtonBtnCB(); });
    if (FreeBtn) FreeBtn->AddListener([this] { FreeBtnCB(); });
    GameSupport::OnFreeUpdate.Add(this, [this] { RefreshTime(); });
    if (InfoTmp) InfoTmp->SetText(Model->InfoStr());
    Refresh();
    RefreshTime();
}

void MagicCubeItem::Refresh() {
    if (!Model) return;
    // Value is a fraction: 0.025 shows as "+2.5%".
    if (ValueTmp) ValueTmp->SetText(Model->InfoStr() + " +" + Plain(Model->Value() * 100) + "%");
    if (LvTmp) LvTmp->SetText(std::to_string(Model->Rank() + 1));
    if (ProgressSld) ProgressSld->SetValue(Model->Progress(), false);
    if (ProgressScaleTmp) ProgressScaleTmp->SetText(Model->IsMax() ? Texts::Get("cube.max") : Model->ScaleStr());
    // This only ever hides the button. Showing it is left to RefreshTime, which also knows whether
    // a boost is running.
    if (ADButtonBtn && Model->IsMax()) ADButtonBtn->node()->SetActive(false);
}

void MagicCubeItem::RefreshTime() {
    if (!Model || !DataContral::Player) return;
    const float t = DataContral::CurrentWorld().MagicCube->GetTime(Index);
    const bool idle = t <= 0;
    if (ADButtonBtn) ADButtonBtn->node()->SetActive(idle && !Model->IsMax());
    if (TimeTmp) {
        TimeTmp->node()->SetActive(!idle);
        if (!idle) TimeTmp->SetText(SceneExtension::GetTimeStr(t, false));
    }
}

void MagicCubeItem::ADButtonBtnCB() {
    // The answer comes through a callback, so it holds a Ref and tests it before use instead of
    // relying on this.
    gc::Ref<MagicCubeItem> self = this;
    ADButton::Ask(ADButtonBtn.Get(), ADPlacements::Tesseract(Index + 1), [self](bool earned) {
        if (earned && self) self->Active();
    });
}

void MagicCubeItem::FreeBtnCB() {
    Active();
    if (FreeBtn) FreeBtn->node()->SetActive(false);
}

void MagicCubeItem::Active() {
    if (!Model) return;
    Model->AddLV();
    BuffMgr::Inst().AddBuff(std::make_shared<CubeBuff>(MagicCubeModel::BuffName(Index), Const::MagicCubeBuffTime, Index));
    // Redraws the button and countdown at once instead of at the next tick; Refresh then covers
    // the level, bonus and progress.
    RefreshTime();
    Refresh();
}
