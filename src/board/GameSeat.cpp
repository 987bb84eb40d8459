/*
 * Gives a board seat its number and writes it into the debug label. Awake writes whatever ID holds
 * at that time, so the label shows the scene's number only if Load has run before.
 */
#include "board/GameSeat.h"

#include "core/DataContral.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/WorldText.h"

#include <string>

void GameSeat::Awake() {
    BaseSeat::Awake();
    if (gc::Node* label = node()->Find("ID")) {
        label->SetActive(DataContral::IsShowID);
        OnIDChange();
    }
}

void GameSeat::Load(const nlohmann::json& fields) {
    BaseSeat::Load(fields);
    gc::JsonFields::Read(fields, "ID", ID);
}

void GameSeat::OnIDChange() {
    gc::Node* label = node()->Find("ID");
    if (auto* text = label ? label->Get<gc::WorldText>() : nullptr) text->SetText(std::to_string(ID));
}
