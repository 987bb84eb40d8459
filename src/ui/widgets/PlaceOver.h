#pragma once
// Puts an interface effect over a widget: n (a child of some interface node) moves so that it
// shows at the centre of target's rectangle on the screen.
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/UiPoints.h"

inline void PlaceOver(gc::Node* n, const gc::Node& target) {
    const auto* rect = target.Get<gc::RectTransform>();
    if (!n || !n->Parent() || !rect) return;
    const gc::Vec2 local = gc::UiPoints::ScreenToLocal(*n->Parent(), rect->ScreenCenter());
    n->SetLocalPosition({local.x, local.y, 0});
}
