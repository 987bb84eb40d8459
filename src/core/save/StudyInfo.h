#pragma once
// Research levels: research item id -> level.
#include "core/save/BaseSaveInfo.h"

#include <map>

class StudyInfo : public BaseSaveInfo {
public:
    StudyInfo() { StudyInfo::InitDefault(); }

    std::map<int, int> ItemLevels;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
