#pragma once
// The shop page with its two tabs, equipment and resources: choosing a tab shows its page, slides
// the marker under its button in 0.25 s and colours its label (the other label white).
#include "platform/Ref.h"
#include "ui/panels/BottomPanel.h"

namespace gc {
class Button;
class Node;
class Text;
} // namespace gc

class ShopPanel : public BottomPanel {
public:
    static constexpr gc::Color SelectColor{149 / 255.0f, 166 / 255.0f, 238 / 255.0f, 1};

    gc::Ref<gc::Node> EquipRootTra;     // "Root/EquipRoot"
    gc::Ref<gc::Node> ResourcesRootTra; // "Root/ResourcesRoot"
    gc::Ref<gc::Node> SelectShowImg;    // "Root/BtnList/SelectShow"
    gc::Ref<gc::Button> EquipBtn;       // "Root/BtnList/Equip"
    gc::Ref<gc::Button> ResourceBtn;    // "Root/BtnList/Resource"
    gc::Ref<gc::Text> EquipTmp, ResourceTmp; // their "Text"

    float ShowScale() const override { return 1; }
    void Awake() override;
    void Init() override;
    void Close() override;
    // Shows the equipment tab (true) or the resources tab (false).
    void Select(bool equip);
};
