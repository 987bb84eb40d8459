#pragma once
// The shop page with its two tabs, equipment and resources: choosing a tab shows its page, slides
// the marker under its button in 0.25 s and colours its label (the other label white).
// The equipment tab shows the card offer (up to three items with their cards, which also raise the
// shop's card level shown above them; a tap takes a
// tile's cards, a tap on a taken tile with the rank-up arrow advances its item), the time to the next free offer, which is made when the time runs out or when
// no offer was ever made, and a paid new offer for diamonds. The resources tab lists the free
// coin and diamond offers with the day's free uses left; "领取" opens the offer.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "platform/Ref.h"
#include "ui/panels/BottomPanel.h"

#include <vector>

namespace gc {
class Button;
class Node;
class Text;
} // namespace gc
class CardItem;

class ShopPanel : public BottomPanel {
public:
    static constexpr gc::Color SelectColor{149 / 255.0f, 166 / 255.0f, 238 / 255.0f, 1};

    gc::Ref<gc::Node> EquipRootTra;     // "Root/EquipRoot"
    gc::Ref<gc::Node> ResourcesRootTra; // "Root/ResourcesRoot"
    gc::Ref<gc::Node> SelectShowImg;    // "Root/BtnList/SelectShow"
    gc::Ref<gc::Button> EquipBtn;       // "Root/BtnList/Equip"
    gc::Ref<gc::Button> ResourceBtn;    // "Root/BtnList/Resource"
    gc::Ref<gc::Text> EquipTmp, ResourceTmp; // their "Text"
    std::vector<gc::Ref<CardItem>> CardItems; // under "Root/EquipRoot/List", in order
    gc::Ref<gc::Text> TimeTmp;          // "Root/EquipRoot/Time"
    gc::Ref<gc::Text> LevelTmp;         // "Root/EquipRoot/Level", the shop's card level
    gc::Ref<gc::Button> RefreshBtn;     // "Root/EquipRoot/Refresh", its price in "Num"

    float ShowScale() const override { return 1; }
    void Awake() override;
    void Init() override;
    void Close() override;
    // Shows the equipment tab (true) or the resources tab (false).
    void Select(bool equip);
    // Takes the cards of offer index; a tap on a taken tile whose item can advance advances it.
    void TakeCards(int index);
    // A new offer for the diamonds of RefreshPrice; short of them, a message and nothing else.
    void RefreshBtnCB();
    // The price of a paid new offer: more the fewer offers are left to take.
    static int RefreshPrice();
    // Redraws the card tiles, the timer and the resources offers.
    void RefreshEquip();
    void RefreshTime();
    void RefreshResources();

private:
    void OnTimeChange(const EvtParam&);
    void OnCurrencyChange(const EvtParam&) { RefreshResources(); }
};
