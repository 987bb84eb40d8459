#pragma once
// Base of the pop-up dialogs: on opening, the dark "BackGround" fades in to its own alpha over
// 0.5 s and the dialog "Root" punches its scale by 0.1.
#include "ui/framework/BasePanel.h"

class PopupPanel : public BasePanel {
public:
    bool IsChangeSize() const { return true; }
    void Init() override;
};
