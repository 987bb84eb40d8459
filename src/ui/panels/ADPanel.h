#pragma once
// The waiting overlay of a rewarded video: it covers the screen ("Root") from the request until
// the result has been handed on, so nothing under it takes a touch meanwhile.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Node;
}

class ADPanel : public BasePanel {
public:
    gc::Ref<gc::Node> RootTra;

    void Awake() override;
    void CloseBtnCB() override;
};
