#pragma once
// A listener of the event dispatcher: a callable plus an identity, so that the same
// target-and-method pair can be removed again (two bindings of one method to one object
// compare equal). An empty callback stands for a listener slot that holds nothing.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

using EvtParam = std::vector<std::any>;

class EvtCallback {
public:
    EvtCallback() = default;

    // obj->method(param)
    template <class T>
    static EvtCallback Bind(T* obj, void (T::*method)(const EvtParam&)) {
        EvtCallback cb;
        cb.fn_ = [obj, method](const EvtParam& p) { (obj->*method)(p); };
        cb.target_ = obj;
        static_assert(sizeof(method) <= sizeof(cb.method_));
        std::memcpy(cb.method_.data(), &method, sizeof(method));
        return cb;
    }
    // A free function.
    static EvtCallback Of(void (*fn)(const EvtParam&)) {
        EvtCallback cb;
        cb.fn_ = fn;
        cb.target_ = reinterpret_cast<const void*>(fn);
        return cb;
    }
    // Any callable, identified by an owner and a tag chosen by the caller (e.g. `this` and a
    // small number), so the owner can remove it later with Keyed(owner, tag, nullptr).
    static EvtCallback Keyed(const void* owner, int tag, std::function<void(const EvtParam&)> fn) {
        EvtCallback cb;
        cb.fn_ = std::move(fn);
        cb.target_ = owner;
        std::memcpy(cb.method_.data(), &tag, sizeof(tag));
        cb.keyed_ = true;
        return cb;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(const EvtParam& p) const { fn_(p); }
    bool operator==(const EvtCallback& o) const {
        return target_ == o.target_ && keyed_ == o.keyed_ && method_ == o.method_;
    }

private:
    std::function<void(const EvtParam&)> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    bool keyed_ = false;
};
