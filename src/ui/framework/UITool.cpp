/*
 * Plays press feedback on the selected object when a pointer goes down, and answers interface
 * queries from the event system.
 */
#include "ui/framework/UITool.h"

#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "ui/framework/ButtonHelper.h"

#include <algorithm>

void UITool::Update() {
    const auto& events = gc::Input::FrameEvents();
    if (std::none_of(events.begin(), events.end(), [](const gc::PointerEvent& e) { return e.type == gc::PointerEvent::Type::Down; }))
        return;
    // Read only in a frame with a press: OBJ keeps the last selection between presses and becomes
    // null when a press selects nothing.
    OBJ = gc::EventSystem::Selected();
    gc::Node* selected = OBJ.Get();
    if (!selected) return;
    if (auto* helper = selected->Get<ButtonHelper>()) {
        gc::Log::Info(selected->Name());
        helper->Show();
    }
}

bool UITool::HasSelectObj() { return gc::EventSystem::Selected() != nullptr; }

bool UITool::HasFocusedObj() { return gc::EventSystem::PointerOverUi(); }

bool UITool::IsPointerOverUI(int) { return gc::EventSystem::PointerOverUi(); }
