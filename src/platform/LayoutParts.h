#pragma once
// A node's components of the interface's layout classes: its rectangle, its own canvas and its
// mask, each the first of exactly that class that is not being destroyed, found in one pass over
// the node's components. The classes are final, so comparing the type finds what Node::Get's cast
// would, without casting through each component's class hierarchy, and only components marked as
// layout classes (or of a class not known) have their type read at all. The interface's tree walks
// (every drawn frame, every pointer event) ask this of every node.
namespace gc {

class Canvas;
class Node;
class RectMask;
class RectTransform;

struct LayoutParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;

    static LayoutParts Of(const Node& node);
};

} // namespace gc
