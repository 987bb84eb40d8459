#include "ui/panels/FightPanel.h"

#include "battle/GameControl.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "platform/Image.h"
#include "progression/PlayerModel.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "ui/framework/UIRoot.h"

#include <algorithm>
#include <string>

void FightPanel::Init() {
    if (gc::Node* view = node()->Find("View")) {
        if (gc::Node* num = view->Find("Root/CurrencyNum")) CurrencyNumTmp = num->Get<gc::Text>();
        MaskTra = view->Find("Root/Mask");
        OtherTra = view->Find("Root/Other");
        if (gc::Node* mask = MaskTra.Get()) mask->SetActive(false);
    }
    SetCoin(22);
    RefreshLevel();
}

namespace {

void SetText(const gc::Ref<gc::Node>& root, const char* path, const std::string& text) {
    gc::Node* n = root ? root->Find(path) : nullptr;
    if (auto* t = n ? n->Get<gc::Text>() : nullptr) t->SetText(text);
}

} // namespace

void FightPanel::ShowManyCurrency(gc::Vec3, float num, int) { SetCoin(static_cast<int>(num)); }

void FightPanel::RefreshLevel() {
    GameControl* game = GameControl::Inst.Get();
    if (!game || !DataContral::Player) return;
    const auto areas = DataContral::CurrentLevelModel().Area.size();
    const int current = std::clamp(game->HouseIndex + 1, 1, static_cast<int>(areas));
    SetText(OtherTra, "Level", "第 " + std::to_string(current) + "/" + std::to_string(areas) + " 区");
}

void FightPanel::RefreshCarHP(float hp, float fullHp) {
    gc::Node* bar = OtherTra ? OtherTra->Find("CarHP/Fill") : nullptr;
    if (auto* image = bar ? bar->Get<gc::Image>() : nullptr) image->SetFillAmount(fullHp > 0 ? hp / fullHp : 0);
    SetText(OtherTra, "CarHP/Num", SceneExtension::ToNumString(hp, 0));
}

void FightPanel::AddPower(float value) { Power = std::clamp(Power + value, 0.0f, Const::MaxPower); }

void FightPanel::ResetKillNum(int num) {
    KillNum = num;
    SetText(OtherTra, "KillNum", "剩余僵尸 " + std::to_string(KillNum));
}

void FightPanel::AddKillNum(int delta) { ResetKillNum(KillNum + delta); }

void FightPanel::SetCoin(int value) {
    Coin += value;
    if (CurrencyNumTmp) CurrencyNumTmp->SetText(std::to_string(Coin));
    EvtDispatcher::Trigger(Events::OnFightCoinChange);
}

void FightPanel::ShowOneCurrency(gc::Vec3, float num) { SetCoin(static_cast<int>(num)); }

FightPanel* FightPanel::Current() { return UIRoot::Inst ? UIRoot::Inst->Get<FightPanel>() : nullptr; }
