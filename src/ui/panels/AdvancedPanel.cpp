/*
 * Fills the pop-up from the current world's evolve system; without a player, Init stops after the
 * base setup.
 */
#include "ui/panels/AdvancedPanel.h"

#include "core/DataContral.h"
#include "core/SceneExtension.h"
#include "platform/Image.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/NodeFind.h"

void AdvancedPanel::Init() {
    WeaponShowPanel::Init();
    if (!DataContral::Player) return;
    EvolveModel& evolve = *DataContral::CurrentWorld().EvolveSystem;
    if (auto* car = FindIn<gc::Image>(node(), "Root/CarIcon")) car->SetSpritePath(evolve.Car.CurrentIcon());
    // ICreat gets pointers to the evolve system's own models, not copies, so they must stay alive
    // while it uses them.
    StartCoroutine(ICreat({&evolve.Weapon1, &evolve.Weapon2, &evolve.Weapon3}));
}

std::string AdvancedPanel::GeneralText(const WeaponItemModel& model) const {
    return SceneExtension::ToNumString(model.Value(), 0);
}

void AdvancedPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<AdvancedPanel>();
}
