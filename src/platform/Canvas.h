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
#include "platform/LayoutParts.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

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

    // Calls visit(node, layout) for this canvas's active nodes in draw order with their layouts;
    // nested canvases are left out (they are visited on their own).
    template <class F>
    void Visit(F&& visit) const {
        if (!node()->ActiveInHierarchy()) return;
        VisitNode(*node(), RootLayout(), LayoutParts::Of(*node()).mask, visit);
    }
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
    // n's layout is given, its mask found (or null); each child's layout classes are read once.
    template <class F>
    void VisitNode(const Node& n, const RectLayout& given, const RectMask* mask, F& visit) const;

    int sortOrder_ = 0;
    float scaleFactor_ = 0;
};

template <class F>
void Canvas::VisitNode(const Node& n, const RectLayout& given, const RectMask* mask, F& visit) const {
    RectLayout layout = given;
    if (mask && mask->enabled()) {
        const ClipRect own = layout.ScreenBounds();
        layout.clip = layout.clipped ? layout.clip.Intersect(own) : own;
        layout.clipped = true;
    }
    visit(n, layout);
    ChildWalkGuard guard(&n);
    for (std::size_t i = 0; i < n.ChildCount(); ++i) {
        const Node* child = n.Child(i);
        if (!child->ActiveSelf()) continue;
        const LayoutParts parts = LayoutParts::Of(*child);
        if (parts.canvas && parts.canvas->enabled()) continue; // drawn as a canvas of its own
        VisitNode(*child, layout.Child(*child, parts.rect), parts.mask, visit);
    }
}

} // namespace gc
