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
    // A callback and whether it is still in the list; shared with the copy a running list walks,
    // so a callback removed meanwhile stays alive (and is skipped) until the walk ends.
    struct Slot {
        std::function<void()> cb;
        bool live = true;
    };
    struct Entry {
        const void* owner;
        std::shared_ptr<Slot> slot;
    };
    std::vector<Entry> entries_;
    // Slots of removed callbacks that no walk holds, reused by later adds: callbacks are added
    // and removed all through a fight (each bomb's braking, each drone's aim).
    std::vector<std::shared_ptr<Slot>> spare_;
    gc::Snapshot<Entry> running_;
};
