#pragma once
// The seven-day sign-in calendar: days before today show as taken ("Old"), today ("Current")
// pulses and can be pressed, later days show what is next ("Next"). Pressing today closes the
// calendar; the calendar itself grants nothing.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

namespace gc {
class Node;
}

class SignPanel : public BasePanel {
public:
    gc::Ref<gc::Node> ListTra; // "Root/List", one button per day
    int Day = 1;               // today in the cycle, 1 to 7

    void Awake() override;
    void Init() override;
    void Init(int day);
    void Close() override;
    void CloseBtnCB() override;
    void GetBtnCB();
    // Today's day of the cycle for a player who has started the game on gameDays days.
    static int CycleDay(int gameDays);
};
