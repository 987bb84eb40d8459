#pragma once
// An upgrade row with an advance button: besides the row's level ups, once the item is capped in
// its rank "Advanced" moves it to the next rank for diamonds (the price in "Advanced/
// AdvancedConsume"); short of diamonds it says so and pays nothing. "List" holds one pip per level
// of the current rank, lit up to the item's level in it.
#include "ui/widgets/BaseItemCom.h"

namespace gc {
class Button;
class Node;
class Text;
} // namespace gc

class WeaponItemCom : public BaseItemCom {
public:
    gc::Ref<gc::Button> AdvancedBtn;        // "Advanced"
    gc::Ref<gc::Text> AdvancedConsumeTMP;   // "Advanced/AdvancedConsume"
    gc::Ref<gc::Node> ListTra;              // "List"

    void Awake() override;
    void OnDestroy() override;
    void Init(BaseItemModel* itemModel) override;
    void RefreshUI(const EvtParam* args) override;
    void AdvancedBtnCB();
};
