#pragma once
// The waiting overlay of a rewarded video: it covers the screen ("Root") from the request until
// the result has been handed on, so nothing under it takes a touch meanwhile. It lies above every
// screen of the game, the workshop's raised currency bar (999) and the loading screen (1000).
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Node;
}

class ADPanel : public BasePanel {
public:
    static constexpr int kSortOrder = 1001;
    gc::Ref<gc::Node> RootTra;

    void Awake() override;
    void Init() override;
    void CloseBtnCB() override;
};
