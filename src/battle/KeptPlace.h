#pragma once
// A node's world place kept between reads by the component that owns the node (or is outlived by
// it): composed again only when the node asked for is another, or it or a node above it moved
// since the place was last composed (the engine's move stamps), so it is always the very value
// Node::Position() gives. Walkers read their own place
// at their step, their frame and their looks, and every walker reads the car's, while only the
// physics step moves them.
#include "platform/Math.h"

#include <cstdint>

namespace gc {
class Node;
}

class KeptPlace {
public:
    gc::Vec3 Of(const gc::Node& node);

private:
    const gc::Node* node_ = nullptr;
    std::uint64_t at_ = 0; // the transform epoch the place was composed at
    gc::Vec3 place_;
};
