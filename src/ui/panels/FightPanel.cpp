#include "ui/panels/FightPanel.h"

#include "core/EvtDispatcher.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "ui/framework/UIRoot.h"

#include <string>

void FightPanel::Init() {
    if (gc::Node* view = node()->Find("View")) {
        if (gc::Node* num = view->Find("Root/CurrencyNum")) CurrencyNumTmp = num->Get<gc::Text>();
    }
    SetCoin(22);
}

void FightPanel::SetCoin(int value) {
    Coin += value;
    if (CurrencyNumTmp) CurrencyNumTmp->SetText(std::to_string(Coin));
    EvtDispatcher::Trigger(Events::OnFightCoinChange);
}

void FightPanel::ShowOneCurrency(gc::Vec3, float num) { SetCoin(static_cast<int>(num)); }

FightPanel* FightPanel::Current() { return UIRoot::Inst ? UIRoot::Inst->Get<FightPanel>() : nullptr; }
