/*
 * Marks each list entry by comparing its position, counted from one, with the day passed in. The
 * plain Init wires only the close button, while Init(int) sets up the entries and may be called
 * again, as it first resets each entry's tween, scale and listener. Close releases the buttons.
 */
#include "ui/panels/SignPanel.h"

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Tweens.h"
#include "ui/framework/UIRoot.h"

#include <algorithm>

void SignPanel::Awake() { ListTra = node()->Find("Root/List"); }

void SignPanel::Init() {
    BasePanel::Init();
    if (auto* close = ChildAt<gc::Button>("Root/Close")) close->AddListener([this] { CloseBtnCB(); });
}

// Days 1 to 7 stay as they are, 8 wraps to 1 and 14 gives 13 % 7 + 1 = 7. Zero and negative counts
// are treated as day 1.
int SignPanel::CycleDay(int gameDays) { return (std::max(gameDays, 1) - 1) % 7 + 1; }

void SignPanel::Init(int day) {
    Day = day;
    gc::Node* list = ListTra.Get();
    if (!list) return;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        gc::Node* item = list->Child(i);
        const int d = static_cast<int>(i) + 1;
        for (const auto& [name, on] : {std::pair{"Old", d < day}, std::pair{"Current", d == day}, std::pair{"Next", d > day}})
            if (gc::Node* n = item->Find(name)) n->SetActive(on);
        // A pulse from an earlier call loops without end and may have stopped the entry at any
        // size, so it is killed and the scale put back to 1.
        gc::Tweens::Kill(item);
        item->SetLocalScale({1, 1});
        auto* button = item->Get<gc::Button>();
        if (button) {
            button->RemoveAllListeners();
            button->SetInteractable(d == day);
        }
        if (d != day) continue;
        if (button) button->AddListener([this] { GetBtnCB(); });
        const gc::Vec2 pulse = day == 7 ? gc::Vec2{1.025f, 1.05f} : gc::Vec2{1.05f, 1.05f};
        gc::Tweens::Scale(item, pulse, 0.5f).SetLoops(-1, gc::LoopType::Yoyo);
    }
}

void SignPanel::Close() {
    BasePanel::Close();
    if (gc::Node* list = ListTra.Get())
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (auto* button = list->Child(i)->Get<gc::Button>()) button->RemoveAllListeners();
    if (auto* close = ChildAt<gc::Button>("Root/Close")) close->RemoveAllListeners();
}

void SignPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<SignPanel>();
}

void SignPanel::GetBtnCB() { CloseBtnCB(); }
