#pragma once
// The announcement of fight gears a reached level unlocks: Init(gears) copies the entry template
// "Root/GearList/GearUI" once per gear (named Gear_<id>) with the gear's icon, popping in one after
// another (0.35 s each, 0.2 s apart). "Root/Close" closes it.
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/BasePanel.h"

#include <vector>

namespace gc {
class Button;
class Node;
} // namespace gc
struct FightGearData;

class NewFightPanel : public BasePanel {
public:
    gc::Ref<gc::Node> RootTra;
    gc::Ref<gc::Button> CloseBtn;
    gc::Ref<gc::Node> GearListTra;
    gc::Ref<gc::Node> GearUIImg;

    void Awake() override;
    void Init() override;
    void Init(std::vector<const FightGearData*> gears);
    void CloseBtnCB() override;

private:
    gc::Routine IShow(std::vector<const FightGearData*> gears);
};
