/*
 * Enabled canvases keep themselves in one static list; drawing sorts it, then walks each canvas's
 * own nodes and hands their graphics to the render list. Layouts come down the parent chain: a
 * root canvas starts from the screen, a nested one is placed as a child of its parent's layout.
 * Sorting and drawing reuse static vectors, so neither may be re-entered while its vector is in
 * use.
 */
#include "platform/Canvas.h"

#include "platform/Graphic.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RenderList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

namespace {

std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}

RectLayout ScreenLayout(float scale) {
    const Vec2 screen = Canvas::ScreenSize();
    // Flips y: at scale 0.5 on a screen 1170 high the layout is 2340 units tall, y = 0 lands at
    // 1170 and y = 2340 at 0.
    return {{scale, 0, 0, -scale, 0, screen.y}, {0, 0}, screen * (1.0f / scale)};
}

const Canvas* OwnCanvas(const Node& n) {
    const Canvas* c = LayoutParts::Of(n).canvas;
    return c && c->enabled() ? c : nullptr;
}

} // namespace

Canvas::~Canvas() { std::erase(canvases(), this); }

float Canvas::ScaleFactor() const {
    if (scaleFactor_ > 0) return scaleFactor_;
    return ScreenSize().y / kReferenceHeight;
}

bool Canvas::IsRoot() const { return Nesting() == 0; }

// Disabled canvases do not count, so a canvas whose only canvas ancestors are disabled acts as a
// root.
int Canvas::Nesting() const {
    int depth = 0;
    for (const Node* p = node()->Parent(); p; p = p->Parent())
        if (OwnCanvas(*p)) ++depth;
    return depth;
}

RectLayout Canvas::RootLayout() const {
    if (IsRoot()) return ScreenLayout(ScaleFactor());
    return LayoutOf(*node()->Parent()).Child(*node());
}

RectLayout Canvas::LayoutOf(const Node& n) {
    if (const Canvas* c = OwnCanvas(n); c && c->IsRoot()) return c->RootLayout();
    if (!n.Parent()) return ScreenLayout(1);
    return LayoutOf(*n.Parent()).Child(n);
}

void Canvas::InDrawOrder(std::vector<const Canvas*>& out) {
    struct Entry {
        const Canvas* canvas;
        int nesting;
        std::size_t enabled; // ties keep the order the canvases were enabled in
    };
    static std::vector<Entry> entries;
    entries.clear();
    // The size is read before the push, so the first canvas gets 0, the next 1.
    for (const Canvas* c : canvases()) entries.push_back({c, c->Nesting(), entries.size()});
    // A plain sort with the enabling order as the last key: a stable sort would allocate.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Sort order outranks nesting: a nested canvas with a lower order draws before its parent.
        if (a.canvas->sortOrder_ != b.canvas->sortOrder_) return a.canvas->sortOrder_ < b.canvas->sortOrder_;
        if (a.nesting != b.nesting) return a.nesting < b.nesting;
        return a.enabled < b.enabled;
    });
    out.clear();
    for (const Entry& e : entries) out.push_back(e.canvas);
}

void Canvas::EmitAll(RenderList& list) {
    static std::vector<const Canvas*> order;
    InDrawOrder(order);
    for (const Canvas* c : order) {
        c->Visit([&](const Node& n, const RectLayout& layout) {
            // Set for each node, because the clip of the node before would otherwise still apply.
            list.SetClip(layout.clipped ? &layout.clip : nullptr);
            for (std::size_t i = 0; i < n.ComponentCount(); ++i)
                if (const Graphic* g = Graphic::Of(n.ComponentAt(i)); g && g->IsActiveAndEnabled())
                    g->EmitUi(list, layout);
        });
    }
    list.SetClip(nullptr);
}

void Canvas::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "sortOrder", sortOrder_);
    JsonFields::Read(fields, "scaleFactor", scaleFactor_);
}

void Canvas::OnEnable() { canvases().push_back(this); }

void Canvas::OnDisable() { std::erase(canvases(), this); }

} // namespace gc
