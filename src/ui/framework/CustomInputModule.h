#pragma once
// The pointer input module's queries: the object under the pointer now, if any.
#include "platform/EventSystem.h"

namespace gc {
class Node;
}

class CustomInputModule {
public:
    static bool HasFocusedObj() { return gc::EventSystem::Hovered() != nullptr; }
    static gc::Node* FocusedObj() { return gc::EventSystem::Hovered(); }
};
