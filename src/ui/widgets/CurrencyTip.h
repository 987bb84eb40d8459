#pragma once
// A reward row: the texts under it show the amounts given to RefreshData, the first LineNum
// shown in "Group1" and the rest in "Group2"; an amount of 0 or less hides its text. The two
// groups' layouts are rebuilt a frame later (and a frame after each enable).
//
// Template values: "LineNum" (default 2).
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <vector>

namespace gc {
class Node;
class Text;
} // namespace gc

class CurrencyTip : public gc::Component {
public:
    std::vector<gc::Ref<gc::Node>> Groups;
    std::vector<gc::Ref<gc::Text>> Currents;
    int LineNum = 2;

    void RefreshData(const std::vector<int>& values);
    // With compact numbers, and the extra meat "(+N)" in green after the first amount.
    void RefreshData(const std::vector<int>& values, int extraMeat);

    void Awake() override;
    void OnEnable() override;
    void Load(const nlohmann::json& fields) override;

private:
    void Lay(const std::vector<int>& values, const std::vector<std::string>& texts);
    gc::Routine IRebuild();
};
