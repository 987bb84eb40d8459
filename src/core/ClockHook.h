#pragma once
// A list of parameterless callbacks that the game clock runs together (every frame, every tenth
// of a second, every physics step). Each callback is added with its owner and removed by it.
// Callbacks run in the order they were added; one removed while the list runs is not called, one
// added meanwhile waits for the next run.
#include "platform/Snapshot.h"

#include <functional>
#include <memory>
#include <vector>

class ClockHook {
public:
    void Add(const void* owner, std::function<void()> cb);
    // Removes every callback of the owner.
    void Remove(const void* owner);
    void Invoke();
    void Clear();

private:
    struct Entry {
        const void* owner;
        std::shared_ptr<std::function<void()>> cb;
        std::shared_ptr<bool> live;
    };
    std::vector<Entry> entries_;
    gc::Snapshot<Entry> running_;
};
