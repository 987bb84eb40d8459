#include "board/FuncGear_Creat.h"

#include "core/config/GearFuncData.h"
#include "ui/panels/FightPanel.h"

#include <cmath>

void FuncGear_Creat::AddProgress(float value) {
    const float t = Progress + value;
    Progress = std::fmod(t, 1.f);
    const int n = static_cast<int>(t);
    for (int i = 0; i < n; ++i) OnFinish();
    RefreshProgress();
}

void FuncGear_Creat::OnFinish() {
    if (FuncID() == 101) {
        if (FightPanel* panel = FightPanel::Current()) panel->ShowOneCurrency(Pos(), Data->Value1);
        return;
    }
    FireEffect();
}
