/*
 * Places house icons along a level's progress bar and keeps them in step with it. InitLevel
 * creates the icons and returns them, and the same list is meant to go to Refresh, which compares
 * the progress with each icon's position.
 */
#include "ui/widgets/LevelProgress.h"

#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "progression/AreaData.h"

std::vector<gc::Ref<gc::Node>> LevelProgress::InitLevel(gc::Node* group, gc::Node* item,
                                                        const std::vector<AreaData>& areas) {
    std::vector<gc::Ref<gc::Node>> icons;
    if (item) item->SetActive(false);
    if (!group || areas.empty()) return icons;
    const float n = static_cast<float>(areas.size());
    // Icons of neighbouring areas stand kIconSpan / n apart; on long levels that is less than an
    // icon's width, so every icon shrinks until neighbours keep a small gap.
    const float spacing = kIconSpan / n;
    for (std::size_t k = 0; k < areas.size(); ++k) {
        // An area without a building gets no icon, but its index still counts, so the others keep
        // their places.
        if (!areas[k].HasBuild) continue;
        gc::Node* icon = gc::Resources::Instantiate("UI/Fight/HouseIcon", group);
        if (!icon) break;
        icon->SetName("House_" + std::to_string(k));
        const gc::Vec3 p = icon->LocalPosition();
        // An icon stands at the end of its area: with 4 areas the second is at half of kIconSpan,
        // less kIconOffset.
        icon->SetLocalPosition({kIconSpan * static_cast<float>(k + 1) / n - kIconOffset, p.y, p.z});
        if (const auto* rect = icon->Get<gc::RectTransform>(); rect && rect->SizeDelta().x > 0) {
            // At this scale the width plus the gap fills the spacing exactly: a spacing of 60, a
            // gap of 10 and a width of 100 would give 0.5. The width test above keeps the division
            // from meeting 0.
            const float fit = (spacing - kIconGap) / rect->SizeDelta().x;
            if (fit < 1) icon->SetLocalScale({fit, fit});
        }
        icons.emplace_back(icon);
    }
    return icons;
}

void LevelProgress::Refresh(gc::Slider* bar, const std::vector<gc::Ref<gc::Node>>& icons, gc::Text* info, int h, int n,
                            int shown) {
    // Without areas there is nothing to divide by, so the bar, icons and text keep their state.
    if (n <= 0) return;
    const float x = static_cast<float>(h) / static_cast<float>(n);
    if (bar) bar->SetValue(x, false);
    // An icon's first child stays on while the progress point lies left of the icon and goes off
    // once it is reached.
    for (const auto& icon : icons)
        if (icon && icon->ChildCount() > 0) icon->Child(0)->SetActive(x * kIconSpan - 220 < icon->LocalPosition().x);
    if (info) info->SetText(std::to_string(shown) + " / " + std::to_string(n));
}
