#pragma once
// The car's upgrade row: the upgrade sound after each level, and for the car (1001) its hit
// points with the next level's gain in green.
#include "ui/widgets/BaseItemCom.h"

class MainItemCom : public BaseItemCom {
public:
    void AddLVCB() override;
    std::string ValueStr() const override;
};
