#pragma once
// Finding a screen's widgets by child path when it is created: the component of type T on the
// node at path under root, or null when the node or the component is missing (a template
// without that widget leaves the field empty and the screen skips it).
#include "platform/Node.h"

template <class T>
T* FindIn(gc::Node* root, const char* path) {
    gc::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->Get<T>() : nullptr;
}
