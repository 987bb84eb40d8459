#include "ui/panels/AssemblePanel.h"

#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GearControl.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "ui/panels/FightPanel.h"

#include <string>

void AssemblePanel::Init() {
    if (gc::Node* view = node()->Find("View")) {
        if (gc::Node* clean = view->Find("Root/Clean")) CleanBtn = clean->Get<gc::Button>();
        if (gc::Node* num = view->Find("Root/Clean/CleanNum")) CleanNumTmp = num->Get<gc::Text>();
        if (gc::Node* fight = view->Find("Root/FightBtn"))
            if (auto* button = fight->Get<gc::Button>())
                button->AddListener([] {
                    if (GameControl* game = GameControl::Inst.Get()) game->ExitAssemble();
                });
    }
    SetCleanBtnState(false);
    if (GearControl::Inst) GearControl::Inst->SetEditState(true);
}

void AssemblePanel::OnDestroy() {
    if (GearControl::Inst) GearControl::Inst->SetEditState(false);
}

void AssemblePanel::OnGearSelect(BaseGear* selectGear) {
    SetCleanBtnState(true);
    SelectGear = selectGear;
    GearCoin = static_cast<int>(static_cast<float>(selectGear->CreatCoin()) * 0.5f);
    if (CleanNumTmp) CleanNumTmp->SetText(std::to_string(GearCoin));
}

void AssemblePanel::OnGearCancelSelect() {
    SelectGear.Reset();
    GearCoin = 0;
    SetCleanBtnState(false);
}

void AssemblePanel::CleanGear() {
    if (FightPanel* panel = FightPanel::Current()) panel->SetCoin(GearCoin);
}

bool AssemblePanel::IsClean() const {
    if (!CleanBtn || !CleanBtn->node()->ActiveInHierarchy()) return false;
    return gc::Canvas::LayoutOf(*CleanBtn->node()).Contains(gc::Input::PointerPosition());
}

void AssemblePanel::SetCleanBtnState(bool isShow) {
    if (CleanBtn) CleanBtn->SetInteractable(isShow);
    if (CleanNumTmp) CleanNumTmp->node()->SetActive(isShow);
}
