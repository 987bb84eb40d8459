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
    // A callback and whether it is still in the list. A run walks a copy of the list's slot
    // pointers, so a slot removed meanwhile (its callback perhaps the one running) is kept as it
    // is, and skipped, until no run holds it; only then is it cleared and reused.
    struct Slot {
        std::function<void()> cb;
        bool live = true;
    };
    struct Entry {
        const void* owner;
        Slot* slot;
    };
    void Drop(Slot* slot);

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Slot>> slots_; // every slot made; they live as long as the list
    // Slots ready for later adds: callbacks are added and removed all through a fight (each
    // bomb's braking, each drone's aim).
    std::vector<Slot*> spare_;
    std::vector<Slot*> retired_; // removed while a run held them
    int running_ = 0;            // runs under way (a callback may run the list again)
    gc::Snapshot<Entry> walk_;
};
