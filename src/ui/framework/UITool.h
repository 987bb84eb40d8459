#pragma once
// On the interface root: each frame the primary pointer goes down, it reads the object the
// event system selected and, when that object has a ButtonHelper, plays its press feedback.
// Also the queries whether the pointer is over the interface.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace gc {
class Node;
}

class UITool : public gc::Component {
public:
    gc::Ref<gc::Node> OBJ;

    void Update() override;
    // The event system has a selected object.
    static bool HasSelectObj();
    // A touch that began over the interface is held.
    static bool HasFocusedObj();
    // The same for the touch with this finger (there is one pointer: any finger id asks it).
    static bool IsPointerOverUI(int fingerId);
};
