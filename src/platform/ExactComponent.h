#pragma once
// Node::Get for a component class that nothing derives from (declared final): the component whose
// type is exactly T. Comparing the type is what Node::Get's cast finds for such a class, without
// the walk through each component's class hierarchy that a cast makes; the interface's tree walks
// (every drawn frame, every pointer event) ask this of every node.
#include "platform/Component.h"
#include "platform/Node.h"

#include <type_traits>
#include <typeinfo>

namespace gc {

template <class T>
T* ExactComponent(const Node& node) {
    static_assert(std::is_final_v<T>, "a class that others derive from needs Node::Get");
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (typeid(*c) == typeid(T) && !c->IsDestroying()) return static_cast<T*>(c);
    }
    return nullptr;
}

} // namespace gc
