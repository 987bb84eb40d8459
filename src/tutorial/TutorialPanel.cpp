/*
 * Plays a list of tutorial steps and draws their hints: a focus hole with a pointing hand, a
 * looping drag hand, a text banner and a picture. StartTutorial begins the first step; from then
 * on Update asks the running step each frame whether it is finished, ends it, begins the next and,
 * after the last, runs the finish action. The drag hint and the click target share the mask, so
 * EndHandMove and RevokeTarget both switch it off.
 */
#include "tutorial/TutorialPanel.h"

#include "core/ToolManager.h"
#include "platform/Button.h"
#include "platform/FocusCover.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "platform/UiPoints.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/EventPermeate.h"
#include "ui/framework/UIRoot.h"

#include <cmath>

TutorialPanel::TutorialPanel() { currentSortLayer = kSortLayer; }

// Defined here because destroying the unique_ptrs in tutorials needs the complete BaseTutorial,
// which the header only declares.
TutorialPanel::~TutorialPanel() = default;

void TutorialPanel::Awake() {
    ClickRoot = node()->Find("ClickRoot");
    FocusMat = FindIn<gc::FocusCover>(node(), "ClickRoot/Focus");
    FocusHand = node()->Find("ClickRoot/Hand");
    MoveRoot = node()->Find("MoveRoot");
    MoveHand = node()->Find("MoveRoot/MoveHand");
    MoveHandImg = FindIn<gc::Image>(node(), "MoveRoot/MoveHand/Image");
    ImageRoot = node()->Find("ImageRoot");
    ImageBtn = FindIn<gc::Button>(node(), "ImageRoot");
    ClickInfo = node()->Find("InfoRoot/Info");
    ClickInfoText = FindIn<gc::Text>(node(), "InfoRoot/Info/Text");
    Mask = node()->Find("Mask");
    Permeate = FindIn<EventPermeate>(node(), "ClickRoot");
    for (gc::Node* n : {ClickRoot.Get(), ClickInfo.Get(), MoveRoot.Get(), ImageRoot.Get(), Mask.Get()})
        if (n) n->SetActive(false);
}

// The steps are appended and index is not reset. A second list given after the first has ended
// therefore begins at its own first step: after three steps index is 3, the place of the fourth.
void TutorialPanel::StartTutorial(std::vector<std::unique_ptr<BaseTutorial>> steps, std::function<void()> cb) {
    for (auto& step : steps) tutorials.push_back(std::move(step));
    finishCb = std::move(cb);
    StartCurrent();
}

// With index past the end nothing changes, so an empty list on a fresh panel leaves isPlaying
// false and its finish action is not called.
void TutorialPanel::StartCurrent() {
    if (index < 0 || index >= static_cast<int>(tutorials.size())) return;
    isPlaying = true;
    currentTutorial = tutorials[static_cast<std::size_t>(index)].get();
    currentTutorial->Begin();
}

void TutorialPanel::Update() {
    if (isPlaying && currentTutorial && currentTutorial->IsFinish()) {
        currentTutorial->End();
        ++index;
        if (index < static_cast<int>(tutorials.size())) {
            StartCurrent();
        } else {
            // The last step's end runs once more here; steps tolerate it.
            currentTutorial->End();
            isPlaying = false;
            if (std::function<void()> cb = std::move(finishCb)) {
                // Cleared before the call because a moved-from function has no guaranteed state,
                // and because cb may itself call StartTutorial, whose new finish action must not
                // be wiped afterwards.
                finishCb = nullptr;
                cb();
            }
        }
    }
    if (OnUpdate) OnUpdate();
}

void TutorialPanel::StartHandMove(bool isUi, gc::Node* start, gc::Node* end) {
    if (Mask) Mask->SetActive(true);
    if (MoveRoot) MoveRoot->SetActive(true);
    if (isUi) return;
    handStart_ = start;
    handEnd_ = end;
    PlayHand();
}

// One round of the drag hint: the hand grows for 0.6 s, then moves and fades for 2 s, and the end
// of the move calls PlayHand again, so a round lasts 2.6 s. Positions are read anew in each round,
// which lets the hint follow nodes that moved. The callbacks hold a Ref and test it, since the
// panel or the nodes may be gone by then.
void TutorialPanel::PlayHand() {
    gc::Node* hand = MoveHand.Get();
    if (!hand || !handStart_ || !handEnd_ || !UIRoot::Inst) return;
    gc::Tweens::Kill(hand);
    if (MoveHandImg) gc::Tweens::Kill(MoveHandImg.Get());
    hand->SetLocalPosition(UIRoot::Inst->GetUIPos(handStart_->Position()));
    // The round before faded the picture to alpha 0, so it must be made opaque again.
    if (MoveHandImg) MoveHandImg->SetColor({1, 1, 1, 1});
    hand->SetLocalScale({0, 0});
    const gc::Ref<TutorialPanel> self = this;
    gc::Tweens::Scale(hand, 1, 0.6f).SetEase(gc::Ease::OutBack).OnComplete([self] {
        if (!self || !self->MoveHand || !self->handEnd_ || !UIRoot::Inst) return;
        if (self->MoveHandImg) gc::Tweens::Fade(self->MoveHandImg.Get(), 0, 2).SetEase(gc::Ease::InCubic);
        gc::Tweens::LocalMove(self->MoveHand.Get(), UIRoot::Inst->GetUIPos(self->handEnd_->Position()), 2)
            .SetEase(gc::Ease::OutCubic)
            .OnComplete([self] {
                if (self && self->MoveRoot && self->MoveRoot->ActiveSelf()) self->PlayHand();
            });
    });
}

// Hiding MoveRoot and emptying both node refs each stop a further round, and they also make
// HandMove return false.
void TutorialPanel::EndHandMove() {
    if (MoveHand) gc::Tweens::Kill(MoveHand.Get());
    if (MoveHandImg) gc::Tweens::Kill(MoveHandImg.Get());
    handStart_.Reset();
    handEnd_.Reset();
    if (MoveRoot) MoveRoot->SetActive(false);
    if (Mask) Mask->SetActive(false);
}

bool TutorialPanel::HandMove(gc::Vec2& start, gc::Vec2& end) const {
    if (!MoveRoot || !MoveRoot->ActiveSelf() || !handStart_ || !handEnd_) return false;
    start = gc::UiPoints::WorldToScreen(handStart_->Position());
    end = gc::UiPoints::WorldToScreen(handEnd_->Position());
    return true;
}

void TutorialPanel::ShowInfoScrollBanner(const std::string& info, bool changeInfoPos) {
    gc::Node* banner = ClickInfo.Get();
    if (!banner) return;
    banner->SetActive(true);
    if (changeInfoPos) banner->SetLocalPosition({0, 0, 0});
    gc::Tweens::LocalMoveX(banner, -380, 0.5f);
    if (ClickInfoText) ClickInfoText->SetText(info);
}

void TutorialPanel::HideInfoScrollBanner() {
    if (ClickInfo) ClickInfo->SetActive(false);
}

void TutorialPanel::ShowImage(gc::Vec3 pos, int index, std::function<void()> action) {
    gc::Node* set = ImageRoot.Get();
    if (!set) return;
    if (ImageBtn) ImageBtn->RemoveAllListeners();
    set->SetActive(true);
    const int shown[] = {index};
    ToolManager::SetAllChildActiveState(set, false, shown);
    // A pos shorter than 0.00001 counts as zero and leaves the picture where it stands. The index
    // here is the picture's and hides the member of that name, which counts steps.
    if (pos.x * pos.x + pos.y * pos.y + pos.z * pos.z >= 1e-10f && index >= 0 &&
        static_cast<std::size_t>(index) < set->ChildCount())
        set->Child(static_cast<std::size_t>(index))->SetPosition(pos);
    if (ImageBtn && action) ImageBtn->AddListener(std::move(action));
}

void TutorialPanel::HideImage() {
    if (ImageRoot) ImageRoot->SetActive(false);
}

void TutorialPanel::SetTarget(bool, bool, gc::Node* t, std::function<void()> action) {
    if (ClickRoot) ClickRoot->SetActive(true);
    if (FocusMat) FocusMat->node()->SetActive(true);
    if (Permeate) Permeate->SetTarget(t, std::move(action));
}

void TutorialPanel::RevokeTarget(bool) {
    if (Mask) Mask->SetActive(false);
    if (ClickRoot) ClickRoot->SetActive(false);
    if (Permeate) Permeate->SetTarget(nullptr, nullptr);
    focusClose_.Kill();
    focusHandSet_ = false;
}

void TutorialPanel::FocusTo(gc::Vec2 pos) {
    focusClose_.Kill();
    if (FocusMat) {
        FocusMat->SetFloat("_Silder", kFocusOpen);
        const gc::Ref<gc::FocusCover> cover = FocusMat;
        // The radius closes in whole steps, as an integer tween writes it.
        focusClose_ = gc::Tweens::To([cover] { return cover ? cover->GetFloat("_Silder") : kFocusClosed; },
                                     [cover](float v) {
                                         if (cover) cover->SetFloat("_Silder", std::round(v));
                                     },
                                     kFocusClosed, 0.5f)
                          .SetTarget(FocusMat.Get());
    }
    // Makes MoveFocus put the hand straight on the new point instead of gliding from the old
    // target.
    focusHandSet_ = false;
    MoveFocus(pos);
}

void TutorialPanel::MoveFocus(gc::Vec2 pos) {
    if (!UIRoot::Inst) return;
    const gc::Vec2 at = UIRoot::Inst->ScreenToUIPos(pos);
    if (FocusMat) FocusMat->SetVector("_Center", at);
    gc::Node* hand = FocusHand.Get();
    if (!hand) return;
    // The hand glides to the point; it starts a new glide only when the point moved.
    if (focusHandSet_ && std::abs(at.x - focusHandTo_.x) < 0.5f && std::abs(at.y - focusHandTo_.y) < 0.5f) return;
    if (!focusHandSet_) hand->SetLocalPosition({at.x, at.y, 0});
    focusHandSet_ = true;
    // Stored only when a new glide starts, so small shifts are measured from the last goal and add
    // up. With the goal at x 100, a point at 100.3 is ignored, while one at 100.6 starts a glide.
    // The focus hole has no such threshold and follows every call.
    focusHandTo_ = at;
    gc::Tweens::Kill(hand);
    gc::Tweens::LocalMove(hand, {at.x, at.y, 0}, 0.5f);
}

void TutorialPanel::SetUpdataCB(std::function<void()> action) { OnUpdate = std::move(action); }
