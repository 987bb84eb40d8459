/*
 * Counts a dungeon's free and ad uses in its save record and clears both on a new day. Init binds
 * the record and the day listener; the other methods need that record.
 */
#include "progression/DungeonModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"

#include <algorithm>

namespace {

// The model and key 0 identify the listener, so removing it works with a null function.
EvtCallback NewDayCB(DungeonModel* model, std::function<void(const EvtParam&)> fn) {
    return EvtCallback::Keyed(model, 0, std::move(fn));
}

} // namespace

DungeonModel::~DungeonModel() {
    if (Info) EvtDispatcher::RemoveListener(Events::OnNewDay, NewDayCB(this, nullptr));
}

void DungeonModel::Init(DungeonInfo& info, int index) {
    // A set Info means a listener is registered; a second Init drops it before adding the new one.
    if (Info) EvtDispatcher::RemoveListener(Events::OnNewDay, NewDayCB(this, nullptr));
    Info = &info;
    Index = index;
    if (DataContral::Game && DataContral::Game->IsNewDay()) ResetUses();
    EvtDispatcher::AddListener(Events::OnNewDay, NewDayCB(this, [this](const EvtParam& p) { OnNewDay(p); }));
}

void DungeonModel::OnNewDay(const EvtParam&) { ResetUses(); }

void DungeonModel::ResetUses() {
    Info->FreeUseTime = 0;
    Info->ADUseTime = 0;
}

void DungeonModel::UseOnce(bool isAd) {
    if (isAd) ++Info->ADUseTime;
    else ++Info->FreeUseTime;
}

// Clearing level 1 opens level 2, and replaying a lower level does not reduce the reached one.
void DungeonModel::AddLevel() { Info->Level = std::min(MaxLevel(), std::max(SelectLevel + 1, Info->Level)); }
