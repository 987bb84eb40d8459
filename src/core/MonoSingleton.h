#pragma once
// A scene service created on first use: the first read of inst() finds the component in the
// loaded scenes or makes a node named after the type, keeps it across scene loads, and calls
// OnInit once.
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Node.h"

#include <mutex>

template <class T>
class MonoSingleton : public gc::Component {
public:
    static T* inst() {
        if (T* t = m_inst.Get()) return t;
        std::lock_guard<std::mutex> lock(m_lock);
        if (T* t = m_inst.Get()) return t;
        auto& scenes = gc::Engine::Inst().Scenes();
        T* found = scenes.template FindObjectOfType<T>();
        if (!found) {
            gc::Node* node = gc::Node::Create(gc::ComponentRegistry::NameOf(typeid(T)));
            scenes.DontDestroyOnLoad(node);
            found = node->Add<T>();
        }
        m_inst = found;
        found->OnInit();
        return found;
    }
    virtual void OnInit() {}

protected:
    static inline gc::Ref<T> m_inst;
    static inline std::mutex m_lock;
};
