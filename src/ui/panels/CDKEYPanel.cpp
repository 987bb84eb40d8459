/*
 * Compares a typed redeem code with the one held in the settings and pays the coin reward. Awake
 * finds the widgets and loads the list, the Init without arguments wires the buttons and raises
 * the currency bar, and the Init that takes a key just fills the input, so it does not replace the
 * first. A tap on the reward button runs from RewardBtnCB to ChackKey, which ends in a tip or in a
 * marked record and a payment.
 */
#include "ui/panels/CDKEYPanel.h"

#include "core/DataContral.h"
#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "progression/PlayerModel.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/framework/NodeFind.h"

#include <algorithm>

namespace {

void Tip(const char* text) {
    if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show(Texts::Get(text), nullptr);
}

MainPanel* Main() { return UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr; }

} // namespace

void CDKEYPanel::Awake() {
    RewardBtn = FindIn<gc::Button>(node(), "Root/Reward");
    CloseBtn = FindIn<gc::Button>(node(), "Root/Close");
    Input = FindIn<gc::InputField>(node(), "Root/InputField");
    CDKEYList.clear();
    // An empty setting adds nothing, and with an empty list ChackKey turns down every input.
    if (std::string code = gc::Settings::GetString("redeem.code"); !code.empty()) CDKEYList.push_back(std::move(code));
}

void CDKEYPanel::Init() {
    PopupPanel::Init();
    if (RewardBtn) RewardBtn->AddListener([this] { RewardBtnCB(); });
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
    if (MainPanel* main = Main()) main->ShowCurrency();
}

void CDKEYPanel::Init(const std::string& key) {
    if (Input) Input->SetText(key);
}

void CDKEYPanel::Close() {
    PopupPanel::Close();
    for (gc::Button* b : {RewardBtn.Get(), CloseBtn.Get()})
        if (b) b->RemoveAllListeners();
    if (MainPanel* main = Main()) main->HideCurrency(true);
}

void CDKEYPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<CDKEYPanel>();
}

void CDKEYPanel::RewardBtnCB() {
    const std::string text = Input ? Input->Text() : std::string();
    if (text.empty())
        Tip(kEmpty);
    else
        ChackKey(text);
}

void CDKEYPanel::ChackKey(const std::string& key) {
    if (std::find(CDKEYList.begin(), CDKEYList.end(), key) == CDKEYList.end()) {
        Tip(kInvalid);
        return;
    }
    if (!DataContral::Player) return;
    CDKEYConfig& record = DataContral::Player->GetSDKEY(key, true);
    if (record.hasReward) {
        Tip(kClaimed);
        return;
    }
    // The record is held by reference, so this marks the player's own entry, and it does so before
    // any coins move.
    record.hasReward = true;
    const auto* rect = RewardBtn ? RewardBtn->node()->Get<gc::RectTransform>() : nullptr;
    const gc::Vec2 at = rect ? rect->ScreenCenter() : gc::Vec2{540, 1170};
    // One branch pays: the bar flies the coins in from the button's centre, or the world is
    // credited directly when there is no main panel.
    if (MainPanel* main = Main()) main->ShowCurrency(CurrencyType::Coin, {at.x, at.y, 0}, kReward, 15);
    else DataContral::CurrentWorld().SetCurrency(CurrencyType::Coin, kReward);
}
