#pragma once
// The pop-up after a weapon line was unlocked: the new weapons rise in one after another. When
// the template marks it as the rank-up reward (IsAdvanced), closing it flies 300 diamonds in.
#include "ui/panels/WeaponShowPanel.h"

class NewWeaponPanel : public WeaponShowPanel {
public:
    bool IsAdvanced = false;

    // Runs the entry sequence for the weapon lines given by index.
    void Init(const std::vector<int>& weapons);
    using WeaponShowPanel::Init;
    void CloseBtnCB() override;
    void Load(const nlohmann::json& fields) override;

protected:
    std::string GeneralText(const WeaponItemModel& model) const override;
};
