#pragma once
// One attribute's line: its name on the node's own text, its value in the child "Value"
// (a percentage with two decimals for scale attributes), refreshed when it is enabled and
// whenever Events::OnAttributeRefresh names its attribute.
//
// Template values: "Attribute" (the attribute type's number).
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace gc {
class Text;
}
struct AttributeTypeData;

class AttributeUI : public gc::Component {
public:
    AttributeType Attribute{};
    gc::Ref<gc::Text> Name;
    gc::Ref<gc::Text> Value;
    const AttributeTypeData* Data = nullptr;

    void RefreshValue();

    void Awake() override;
    void OnEnable() override { RefreshValue(); }
    void OnDestroy() override;
    void Load(const nlohmann::json& fields) override;

private:
    void OnAttributeRefresh(const EvtParam& param);
};
