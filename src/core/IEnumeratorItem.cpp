/*
 * Reaches its component through a reference that is tested before each use, so Start and Stop skip
 * a missing one.
 */
#include "core/IEnumeratorItem.h"

#include "core/GameSupport.h"
#include "platform/RoutineScheduler.h"

IEnumeratorItem::IEnumeratorItem(gc::Component* obj) : OBJ(obj ? obj : GameSupport::Inst.Get()) {}

void IEnumeratorItem::Start(gc::Routine enumerator) {
    Stop();
    // Cleared so a refused start leaves no old id behind.
    item = {};
    if (gc::Component* obj = OBJ.Get(); obj && obj->IsActiveAndEnabled()) item = obj->StartCoroutine(std::move(enumerator));
}

void IEnumeratorItem::Stop() {
    if (item && OBJ) OBJ->StopCoroutine(item);
}

bool IEnumeratorItem::IsRunning() const { return item && gc::RoutineScheduler::Inst().IsRunning(item); }
