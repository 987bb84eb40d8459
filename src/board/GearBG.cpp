/*
 * Reads the template names and the measures of the board's layout from the component's fields; it
 * builds nothing from them.
 */
#include "board/GearBG.h"

#include "platform/JsonFields.h"

void GearBG::Load(const nlohmann::json& fields) {
    gc::Component::Load(fields);
    gc::JsonFields::Read(fields, "seat", SeatTemplate);
    gc::JsonFields::Read(fields, "border", BorderTemplate);
    gc::JsonFields::Read(fields, "X", X);
    gc::JsonFields::Read(fields, "Y", Y);
    gc::JsonFields::Read(fields, "GridSize", GridSize);
}
