/*
 * Finds a direct child without creating it, and passes the node's count to a copied list of
 * listeners.
 */
#include "progression/RedPointNode.h"

RedPointNode* RedPointNode::Child(const std::string& segment) const {
    auto it = children.find(segment);
    return it == children.end() ? nullptr : it->second.get();
}

void RedPointNode::Notify() const {
    const auto listeners = updateCb; // a listener may remove itself
    for (const auto& cb : listeners)
        if (cb.fn) cb.fn(redpoinCnt);
}
