/*
 * Turns weapon line indices into models for the inherited entry sequence and, on the advanced
 * variant, pays a diamond reward when the player closes the panel.
 */
#include "ui/panels/NewWeaponPanel.h"

#include "core/Const.h"
#include "core/DataContral.h"
#include "core/SceneExtension.h"
#include "platform/JsonFields.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"

void NewWeaponPanel::Load(const nlohmann::json& fields) { gc::JsonFields::Read(fields, "IsAdvanced", IsAdvanced); }

// Indices outside the evolve system's list are dropped, so with 10 models the input {2, 10, -1}
// shows only the model at 2.
void NewWeaponPanel::Init(const std::vector<int>& weapons) {
    std::vector<WeaponItemModel*> models;
    const auto& items = DataContral::CurrentWorld().EvolveSystem->ItemModels;
    for (int w : weapons)
        if (w >= 0 && w < static_cast<int>(items.size())) models.push_back(items[static_cast<std::size_t>(w)]);
    StartCoroutine(ICreat(std::move(models)));
}

// A flamethrower's value is shown times 20, so 1.5 reads as 30; other types show the plain value.
std::string NewWeaponPanel::GeneralText(const WeaponItemModel& model) const {
    return model.Type == WeaponType::Flamethrower ? SceneExtension::ToNumString(model.Value() * 20, 0)
                                                  : SceneExtension::ToNumString(model.Value(), 2);
}

// The reward is handed to the main panel, which stays open and credits it after this pop-up has
// gone. Without a main panel nothing is credited, yet the pop-up still closes.
void NewWeaponPanel::CloseBtnCB() {
    if (IsAdvanced && UIRoot::Inst)
        if (MainPanel* main = UIRoot::Inst->Get<MainPanel>())
            main->ShowCurrency(CurrencyType::Diamond, {540, 1170, 0}, Const::AdvancedDiamondReward, 15);
    if (UIRoot::Inst) UIRoot::Inst->Close<NewWeaponPanel>();
}
