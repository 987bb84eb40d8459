/*
 * Asks for privacy consent and reports the answer through a callback the owner sets. Init connects
 * the buttons and Close disconnects them again; accepting is the path that changes the player
 * record and writes it out.
 */
#include "ui/panels/PrivacyPanel.h"

#include "core/DataContral.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "ui/framework/UIRoot.h"

void PrivacyPanel::Awake() {
    RootImg = ChildAt<gc::Image>("Root");
    Text_1Txt = ChildAt<gc::Text>("Root/Text_1");
    PrivacyBtn = ChildAt<gc::Button>("Root/Privacy");
    TermsBtn = ChildAt<gc::Button>("Root/Terms");
    YesBtn = ChildAt<gc::Button>("Root/Yes");
    NoBtn = ChildAt<gc::Button>("Root/No");
}

void PrivacyPanel::Init() {
    SetCurrentSortLayer(9999);
    BasePanel::Init();
    if (PrivacyBtn) PrivacyBtn->AddListener([this] { PrivacyBtnCB(); });
    if (TermsBtn) TermsBtn->AddListener([this] { TermsBtnCB(); });
    if (YesBtn) YesBtn->AddListener([this] { YesBtnCB(); });
    if (NoBtn) NoBtn->AddListener([this] { NoBtnCB(); });
}

// Listeners are removed here because Init adds them on each opening; left in place, they would run
// twice after a second one.
void PrivacyPanel::Close() {
    BasePanel::Close();
    for (gc::Button* b : {PrivacyBtn.Get(), TermsBtn.Get(), YesBtn.Get(), NoBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void PrivacyPanel::PrivacyBtnCB() { gc::Application::OpenURL(gc::Settings::GetString("privacy.url")); }

// Once Close has run, only the local copy of the callback and static data may be used, not
// members. The consent flag is set before SaveData so that the saved record contains it, and the
// callback runs last, when whoever receives it can already rely on the stored consent.
void PrivacyPanel::YesBtnCB() {
    // The callback outlives the panel that Close destroys.
    const auto cb = CloseCB;
    if (UIRoot::Inst) UIRoot::Inst->Close<PrivacyPanel>();
    if (DataContral::playerData) DataContral::playerData->IsAgreePrivacy = true;
    DataContral::SaveData();
    if (cb) cb(true);
}

void PrivacyPanel::NoBtnCB() {
    gc::Application::Quit(0);
    if (CloseCB) CloseCB(false);
}
