#pragma once
// The pop-up after the car advanced a rank: the new car picture and its three weapon lines
// rising in one after another.
#include "ui/panels/WeaponShowPanel.h"

class AdvancedPanel : public WeaponShowPanel {
public:
    void Init() override;
    void CloseBtnCB() override;

protected:
    std::string GeneralText(const WeaponItemModel& model) const override;
};
