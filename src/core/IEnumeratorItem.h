#pragma once
// A single-slot handle for a routine that gets restarted: starting a new one stops the old.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class IEnumeratorItem {
public:
    // Runs its routines on obj, or on the game clock's object when obj is null.
    explicit IEnumeratorItem(gc::Component* obj = nullptr);

    // Stops the current routine and starts this one (when the object is active and enabled;
    // otherwise the new routine is dropped).
    void Start(gc::Routine enumerator);
    void Stop();
    bool IsRunning() const;

    gc::RoutineId item;
    gc::Ref<gc::Component> OBJ;
};
