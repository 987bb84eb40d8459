/*
 * Fills three slots in one pass over the node's components, testing a cheap hook flag before
 * comparing exact types.
 */
#include "platform/LayoutParts.h"

#include "platform/Canvas.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"

#include <typeinfo>

namespace gc {

namespace {

template <class T>
void TakeFirst(T*& slot, Component* c) {
    // A filled slot is kept, so of two components of one class the earlier in the node's order
    // wins.
    if (!slot) slot = static_cast<T*>(c);
}

} // namespace

LayoutParts LayoutParts::Of(const Node& node) {
    LayoutParts parts;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (!(c->lifecycle().hooks & Component::kLayout) || c->IsDestroying()) continue;
        const std::type_info& type = typeid(*c);
        if (type == typeid(RectTransform)) TakeFirst(parts.rect, c);
        else if (type == typeid(Canvas)) TakeFirst(parts.canvas, c);
        else if (type == typeid(RectMask)) TakeFirst(parts.mask, c);
    }
    return parts;
}

} // namespace gc
