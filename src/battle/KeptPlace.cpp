/*
 * Rereads a node's world position only when the node differs or has moved.
 */
#include "battle/KeptPlace.h"

#include "platform/Node.h"

gc::Vec3 KeptPlace::Of(const gc::Node& node) {
    if (node_ != &node || node.MovedSince(at_)) {
        place_ = node.Position();
        at_ = gc::Node::TransformEpoch();
        node_ = &node;
    }
    return place_;
}
