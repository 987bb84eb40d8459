#pragma once
// The interface root in the start scene. Panels are opened by type: Add<T>() returns the open
// T, opening it as a child node named after the type when it is not open yet.
#include "core/SceneService.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Ref.h"

#include <functional>

class UIRoot : public SceneService<UIRoot, true> {
public:
    template <class T>
    T* Add();
    template <class T>
    T* Get() const;
    // Shows or fades out the full-screen mask, then runs action. The mask itself is not drawn
    // yet, so the action runs at once.
    void SetMask(bool show, float time, std::function<void()> action);
};

template <class T>
T* UIRoot::Get() const {
    gc::Node* n = node()->Find(gc::ComponentRegistry::NameOf(typeid(T)));
    return n ? n->Get<T>() : nullptr;
}

template <class T>
T* UIRoot::Add() {
    if (T* open = Get<T>()) return open;
    const std::string name = gc::ComponentRegistry::NameOf(typeid(T));
    gc::Log::Info("UIRoot Add " + name);
    T* panel = gc::Node::Create(name, node())->template Add<T>();
    panel->Init();
    return panel;
}
