#pragma once
// Other timed rewards: a buff time kept in the save. Time away does not change it.
#include "core/save/OtherInfo.h"

class OtherModel {
public:
    // info must outlive the model.
    void Init(OtherInfo* info) { Info = info; }

    OtherInfo* Info = nullptr;
};
