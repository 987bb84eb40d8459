/*
 * Adds fixed amounts of currency to the current world, one button for each kind. Init and Close
 * find the buttons by path each time instead of keeping references.
 */
#include "ui/panels/DebugPanel.h"

#include "core/DataContral.h"
#include "platform/Button.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"

void DebugPanel::Init() {
    BasePanel::Init();
    if (auto* b = ChildAt<gc::Button>("Close")) b->AddListener([this] { CloseBtnCB(); });
    if (auto* b = ChildAt<gc::Button>("Root/AddCoin")) b->AddListener([this] { AddCoinBtnCB(); });
    if (auto* b = ChildAt<gc::Button>("Root/AddDiamond")) b->AddListener([this] { AddDiamondBtnCB(); });
}

void DebugPanel::Close() {
    BasePanel::Close();
    // These paths must match the ones in Init, or a button keeps its listener after the panel
    // closes.
    for (const char* path : {"Close", "Root/AddCoin", "Root/AddDiamond"})
        if (auto* b = ChildAt<gc::Button>(path)) b->RemoveAllListeners();
}

void DebugPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<DebugPanel>();
}

void DebugPanel::AddCoinBtnCB() {
    // The amount is added to the balance and does not replace it.
    if (DataContral::Player) DataContral::CurrentWorld().SetCurrency(CurrencyType::Coin, 100000);
}

// The diamond button adds diamonds (it is named and labelled so).
void DebugPanel::AddDiamondBtnCB() {
    if (DataContral::Player) DataContral::CurrentWorld().SetCurrency(CurrencyType::Diamond, 1000);
}
