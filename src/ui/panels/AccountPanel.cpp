/*
 * Asks a yes or no question: Ask stores the callback, and either button leads to Answer, which
 * closes the panel before reporting the choice.
 */
#include "ui/panels/AccountPanel.h"

#include "platform/Button.h"
#include "ui/framework/UIRoot.h"

void AccountPanel::Awake() {
    YesBtn = ChildAt<gc::Button>("Root/Yes");
    NoBtn = ChildAt<gc::Button>("Root/No");
}

void AccountPanel::Init() {
    SetCurrentSortLayer(kSortOrder);
    BasePanel::Init();
    if (YesBtn) YesBtn->AddListener([this] { Answer(true); });
    if (NoBtn) NoBtn->AddListener([this] { Answer(false); });
}

void AccountPanel::Close() {
    BasePanel::Close();
    for (gc::Button* b : {YesBtn.Get(), NoBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void AccountPanel::Ask(std::function<void(bool)> answer) { answer_ = std::move(answer); }

void AccountPanel::Answer(bool accepted) {
    // The answer outlives the panel that closing destroys.
    const auto answer = std::move(answer_);
    // A moved-from std::function has no guaranteed state, so it is emptied here; a repeated Answer
    // then has nothing to call.
    answer_ = nullptr;
    if (UIRoot::Inst) UIRoot::Inst->Close<AccountPanel>();
    if (answer) answer(accepted);
}
