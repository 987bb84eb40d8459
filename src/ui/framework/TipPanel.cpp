/*
 * Shows a short message that closes itself. Awake finds the widgets, Init hooks the tap and Show
 * builds the timed sequence; the tap and the sequence's end both go through CloseBtnCB, which
 * closes the panel through UIRoot.
 */
#include "ui/framework/TipPanel.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "ui/framework/UIRoot.h"

namespace {

void SetAlpha(gc::Component* graphic, float alpha) {
    if (auto* c = dynamic_cast<gc::Colorable*>(graphic)) {
        gc::Color color = c->GetColor();
        color.a = alpha;
        c->SetColor(color);
    }
}

} // namespace

void TipPanel::Awake() {
    ShowImg = ChildAt<gc::Image>("Image/Show");
    TipImg = ChildAt<gc::Image>("Image/Show/Tip");
    InfoTmp = ChildAt<gc::Text>("Image/Show/Tip/Info");
    CloseBtn = ChildAt<gc::Button>("Image");
}

void TipPanel::Init() {
    BasePanel::Init();
    if (CloseBtn) closeListener_ = CloseBtn->AddListener([this] { CloseBtnCB(); });
}

void TipPanel::Close() {
    BasePanel::Close();
    if (CloseBtn) CloseBtn->RemoveListener(closeListener_);
}

void TipPanel::CloseBtnCB() {
    // Finds the sequences by the target Show gave them. A tap at 1 s thus stops the callback due
    // at 1.8 s, and cb does not run.
    gc::Tweens::Kill(this);
    if (UIRoot::Inst) UIRoot::Inst->Close<TipPanel>();
}

std::string TipPanel::Message() const { return InfoTmp ? InfoTmp->GetText() : std::string(); }

void TipPanel::Show(const std::string& str, std::function<void()> cb) {
    gc::TweenHandle sequence = gc::Tweens::Sequence();
    sequence.SetTarget(this);
    if (InfoTmp) InfoTmp->SetText(str);
    if (InfoTmp && TipImg) {
        SetAlpha(InfoTmp.Get(), 0);
        SetAlpha(TipImg.Get(), 0);
        gc::Node* tip = TipImg->node();
        const gc::Vec3 at = tip->LocalPosition();
        tip->SetLocalPosition({at.x, -300, at.z});
        sequence.Insert(0, gc::Tweens::LocalMoveY(tip, 0, 0.8f))
            .Insert(0, gc::Tweens::Fade(InfoTmp.Get(), 1, 0.8f))
            .Insert(0, gc::Tweens::Fade(TipImg.Get(), 1, 0.8f));
    }
    // The time counts from the start of the sequence: 0.8 s of sliding, then 1 s at rest. It is
    // inserted even without a banner, so the panel still closes and cb still runs.
    sequence.InsertCallback(1.8f, [this, cb] {
        const auto done = cb; // the sequence that holds cb ends with the panel
        CloseBtnCB();
        if (done) done();
    });
}
