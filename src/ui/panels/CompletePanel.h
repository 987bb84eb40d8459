#pragma once
// The end of a level (a stand-in until the result screens exist): it says whether the level was
// won and how many areas were cleared; its button "Root/ReturnBtn" returns to the workshop.
#include "ui/framework/BasePanel.h"

class CompletePanel : public BasePanel {
public:
    bool Result = false;
    int Cleared = 0;

    void Init() override;
    // houseIndex: the index of the area the level ended in.
    void Show(bool result, int houseIndex);
};
