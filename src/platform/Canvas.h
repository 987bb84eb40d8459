#pragma once
// A screen-space canvas: the root of a UI tree, drawn over the world. Canvases draw in
// ascending sort order (a nested canvas with the same order draws after its parent canvas);
// inside a canvas a node's graphics draw before its children, children in order, so later
// siblings are on top. The canvas fills the screen at its scale factor: by default the screen
// height over the 2340-pixel reference height, so layouts made for 1080 × 2340 follow the
// height of the screen.
//
// Template values: "sortOrder" (int), "scaleFactor" (0: from the screen height).
#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

#include <functional>
#include <vector>

namespace gc {

class RenderList;

class Canvas final : public Component {
public:
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 2340;

    ~Canvas() override;
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    // The scale from canvas units to screen pixels.
    float ScaleFactor() const;
    // 0 or less: follow the screen height.
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    // The screen the canvases cover, in reference pixels.
    static Vec2 ScreenSize() { return Screen::Size(); }

    // Calls visit for this canvas's active nodes in draw order with their layouts; nested
    // canvases are left out (they are visited on their own).
    using Visitor = std::function<void(const Node&, const RectLayout&)>;
    void Visit(const Visitor& visit) const;
    // The layout of any node, found from its canvas (the plain screen outside one).
    static RectLayout LayoutOf(const Node& node);
    // Every enabled canvas on an active node, in draw order, into out, whose storage is reused
    // (the drawing asks every frame, the event system at every pointer event).
    static void InDrawOrder(std::vector<const Canvas*>& out);
    // Adds every canvas's graphics to the list.
    static void EmitAll(RenderList& list);

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsRoot() const;
    int Nesting() const;
    RectLayout RootLayout() const;
    void VisitNode(const Node& n, const RectLayout& layout, const Visitor& visit) const;

    int sortOrder_ = 0;
    float scaleFactor_ = 0;
};

} // namespace gc
