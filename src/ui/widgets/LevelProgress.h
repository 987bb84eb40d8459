#pragma once
// The progress bar through a level's areas, shared by the fight and result screens: one icon
// (template "UI/Fight/HouseIcon") per area with a building, at x = 440 (k + 1) / n - 221 for
// area k of n, shrunk where that spacing is narrower than the icon (kIconGap stays between
// neighbours); an icon's first child (its "still standing" marker) shows while the bar has not
// reached it.
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace gc {
class Node;
class Slider;
class Text;
} // namespace gc
struct AreaData;

class LevelProgress {
public:
    static constexpr float kIconSpan = 440;
    static constexpr float kIconOffset = 221;
    static constexpr float kIconGap = 6;

    // Makes the icons under group and hides the placeholder item.
    static std::vector<gc::Ref<gc::Node>> InitLevel(gc::Node* group, gc::Node* item, const std::vector<AreaData>& areas);
    // The bar at h of n areas; info reads shown + " / " + n.
    static void Refresh(gc::Slider* bar, const std::vector<gc::Ref<gc::Node>>& icons, gc::Text* info, int h, int n,
                        int shown);
};
