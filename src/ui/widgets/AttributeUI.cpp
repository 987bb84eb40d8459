/*
 * Binds one attribute to a pair of texts. Awake looks up the attribute's data and writes the name
 * once; after that RefreshValue rewrites only the number. The refresh event is shared by the lines
 * of different attributes, so the handler compares the payload with its own Attribute before it
 * redraws.
 */
#include "ui/widgets/AttributeUI.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"

#include <any>
#include <nlohmann/json.hpp>

void AttributeUI::Awake() {
    Name = node()->Get<gc::Text>();
    if (gc::Node* v = node()->Find("Value")) Value = v->Get<gc::Text>();
    // Without a player Data stays null, and RefreshValue then writes nothing.
    if (DataContral::Player) Data = DataContral::EvolveSystem().GetAttributeData(Attribute);
    if (Name && Data) Name->SetText(Data->Name);
    EvtDispatcher::AddListener(Events::OnAttributeRefresh, EvtCallback::Bind(this, &AttributeUI::OnAttributeRefresh));
}

void AttributeUI::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnAttributeRefresh, EvtCallback::Bind(this, &AttributeUI::OnAttributeRefresh));
}

void AttributeUI::OnAttributeRefresh(const EvtParam& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* type = std::any_cast<AttributeType>(&param[0]);
    if (type && *type == Attribute) RefreshValue();
}

void AttributeUI::RefreshValue() {
    if (!Value || !Data || !DataContral::Player) return;
    const float v = DataContral::EvolveSystem().GetAttribute(Attribute);
    // A scale attribute is kept as a fraction: 0.125 is formatted from 12.5 and followed by "%".
    Value->SetText(Data->IsScale ? SceneExtension::ToNumString(v * 100, 2) + "%" : SceneExtension::ToNumString(v, 1));
}

void AttributeUI::Load(const nlohmann::json& fields) {
    int type = static_cast<int>(Attribute);
    gc::JsonFields::Read(fields, "Attribute", type);
    Attribute = static_cast<AttributeType>(type);
}
