/*
 * Places a node's active children in rows and columns, and reads the settings for it from a
 * template. Horizontal is treated as one row, Vertical as one column, and Grid wraps, so the same
 * passes serve all three. Rebuild collects the children, measures columns and rows, then
 * overwrites each child's anchors, pivot and position, and may finally resize the group itself.
 */
#include "platform/LayoutGroup.h"

#include "platform/Canvas.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace gc {

void LayoutGroup::Rebuild() {
    auto& items = items_;
    items.clear();
    for (std::size_t i = 0; i < node()->ChildCount(); ++i) {
        Node* child = node()->Child(i);
        if (auto* rect = child->Get<RectTransform>(); rect && child->ActiveSelf()) items.push_back(rect);
    }
    auto* own = node()->Get<RectTransform>();
    const Vec2 area = Canvas::LayoutOf(*node()).rectSize;
    const float innerW = area.x - padLeft_ - padRight_, innerH = area.y - padTop_ - padBottom_;
    // Cells: each child's place as (column, row) and its size.
    int columns = 1;
    if (kind_ == Kind::Horizontal) columns = std::max<int>(1, static_cast<int>(items.size()));
    // Without a fixed count, as many columns as fit: n cells have n - 1 gaps, so one spacing is
    // added to the width before dividing. Inner width 320, cell 100 and spacing 10 give 330 / 110
    // = 3. At least one column is kept, since the row count divides by it.
    if (kind_ == Kind::Grid)
        columns = columns_ > 0 ? columns_
                               : std::max(1, static_cast<int>(std::floor((innerW + spacing_.x) / (cell_.x + spacing_.x))));
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = items.empty() ? 0 : (static_cast<int>(items.size()) + columns - 1) / columns;
    // Column widths and row heights.
    auto& widths = widths_;
    auto& heights = heights_;
    widths.assign(static_cast<std::size_t>(columns), 0);
    heights.assign(static_cast<std::size_t>(rows), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size = kind_ == Kind::Grid ? cell_ : items[i]->SizeDelta();
        const std::size_t c = i % static_cast<std::size_t>(columns), r = i / static_cast<std::size_t>(columns);
        widths[c] = std::max(widths[c], size.x);
        heights[r] = std::max(heights[r], size.y);
    }
    float totalW = 0, totalH = 0;
    for (float w : widths) totalW += w;
    for (float h : heights) totalH += h;
    if (columns > 1) totalW += spacing_.x * static_cast<float>(columns - 1);
    if (rows > 1) totalH += spacing_.y * static_cast<float>(rows - 1);
    // Content larger than the area starts at the padding instead of spilling past both sides.
    // Inner width 300, content 200 and left padding 10 start centred content at 60.
    const float startX = padLeft_ + (centreX_ ? std::max(0.0f, (innerW - totalW) / 2) : 0);
    const float startY = padTop_ + (centreY_ ? std::max(0.0f, (innerH - totalH) / 2) : 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t c = i % static_cast<std::size_t>(columns), r = i / static_cast<std::size_t>(columns);
        float x = startX, y = startY;
        for (std::size_t k = 0; k < c; ++k) x += widths[k] + spacing_.x;
        for (std::size_t k = 0; k < r; ++k) y += heights[k] + spacing_.y;
        RectTransform* item = items[i];
        if (kind_ == Kind::Grid) item->SetSizeDelta(cell_);
        // Hung from the top left of the rectangle, centred in its cell.
        item->SetAnchors({0, 1}, {0, 1});
        item->SetPivot({0.5f, 0.5f});
        // y grows upward, so the distance down from the top is negated: with no padding, a first
        // cell of 100 × 50 puts its child at (50, -25).
        item->SetAnchoredPosition({x + widths[c] / 2, -(y + heights[r] / 2)});
    }
    if (fit_ && own) {
        Vec2 size = own->SizeDelta();
        // Fits only the direction the content grows in; an empty group shrinks to its padding.
        if (kind_ == Kind::Horizontal) size.x = padLeft_ + totalW + padRight_;
        else size.y = padTop_ + totalH + padBottom_;
        own->SetSizeDelta(size);
    }
}

void LayoutGroup::Load(const nlohmann::json& fields) {
    std::string kind;
    JsonFields::Read(fields, "kind", kind);
    if (kind == "Horizontal") kind_ = Kind::Horizontal;
    else if (kind == "Vertical") kind_ = Kind::Vertical;
    else if (kind == "Grid") kind_ = Kind::Grid;
    else if (!kind.empty()) JsonFields::Warn(fields, "kind", "is one of Horizontal, Vertical, Grid");
    if (const auto it = fields.find("padding"); it != fields.end()) {
        // All four numbers are checked before any is stored, so a bad list leaves the padding
        // untouched.
        if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
            padLeft_ = (*it)[0].get<float>();
            padRight_ = (*it)[1].get<float>();
            padTop_ = (*it)[2].get<float>();
            padBottom_ = (*it)[3].get<float>();
        } else {
            JsonFields::Warn(fields, "padding", "takes [left, right, top, bottom]");
        }
    }
    JsonFields::Read(fields, "spacing", spacing_);
    JsonFields::Read(fields, "cellSize", cell_);
    JsonFields::Read(fields, "constraintCount", columns_);
    std::string align;
    JsonFields::Read(fields, "childAlignment", align);
    if (!align.empty()) {
        centreX_ = align == "UpperCenter" || align == "MiddleCenter";
        centreY_ = align == "MiddleLeft" || align == "MiddleCenter";
        // An unknown name leaves both flags off, which lays out like UpperLeft.
        if (align != "UpperLeft" && !centreX_ && !centreY_)
            JsonFields::Warn(fields, "childAlignment", "is one of UpperLeft, UpperCenter, MiddleLeft, MiddleCenter");
    }
    JsonFields::Read(fields, "fitContent", fit_);
}

} // namespace gc
