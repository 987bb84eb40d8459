#pragma once
// A copy of a list to walk while the list may change (callbacks that add or remove entries),
// whose storage is kept from walk to walk, so a walk every frame allocates nothing once the
// storage has grown to the list's size. A walk begun during another one (a callback that walks
// the same list again) copies into storage of its own.
#include <vector>

namespace gc {

template <class T>
class Snapshot {
public:
    // Calls f for each element of a copy of list taken now.
    template <class F>
    void Walk(const std::vector<T>& list, F&& f) {
        std::vector<T> own;
        const bool nested = walking_;
        std::vector<T>& copy = nested ? own : storage_;
        copy.assign(list.begin(), list.end());
        walking_ = true;
        for (const T& item : copy) f(item);
        copy.clear(); // lets go of what the elements hold, keeps the storage
        walking_ = nested;
    }

private:
    std::vector<T> storage_;
    bool walking_ = false;
};

} // namespace gc
