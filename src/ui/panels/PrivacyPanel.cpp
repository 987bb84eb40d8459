#include "ui/panels/PrivacyPanel.h"

#include "core/DataContral.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "ui/framework/UIRoot.h"

namespace {

template <class T>
T* At(gc::Node* root, const char* path) {
    gc::Node* n = root->Find(path);
    return n ? n->Get<T>() : nullptr;
}

} // namespace

void PrivacyPanel::Awake() {
    RootImg = At<gc::Image>(node(), "Root");
    Text_1Txt = At<gc::Text>(node(), "Root/Text_1");
    PrivacyBtn = At<gc::Button>(node(), "Root/Privacy");
    TermsBtn = At<gc::Button>(node(), "Root/Terms");
    YesBtn = At<gc::Button>(node(), "Root/Yes");
    NoBtn = At<gc::Button>(node(), "Root/No");
}

void PrivacyPanel::Init() {
    SetCurrentSortLayer(9999);
    BasePanel::Init();
    if (PrivacyBtn) PrivacyBtn->AddListener([this] { PrivacyBtnCB(); });
    if (TermsBtn) TermsBtn->AddListener([this] { TermsBtnCB(); });
    if (YesBtn) YesBtn->AddListener([this] { YesBtnCB(); });
    if (NoBtn) NoBtn->AddListener([this] { NoBtnCB(); });
}

void PrivacyPanel::Close() {
    BasePanel::Close();
    for (gc::Button* b : {PrivacyBtn.Get(), TermsBtn.Get(), YesBtn.Get(), NoBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void PrivacyPanel::PrivacyBtnCB() { gc::Application::OpenURL(gc::Settings::GetString("privacy.url")); }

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
