#pragma once
// The T on the node at path under root, or null when either is missing.
#include "platform/Node.h"

template <class T>
T* FindIn(gc::Node* root, const char* path) {
    gc::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->Get<T>() : nullptr;
}
