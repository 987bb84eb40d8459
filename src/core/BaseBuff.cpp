/*
 * Forwards a buff's start, update and end to the callbacks it was built with, skipping those left
 * empty.
 */
#include "core/BaseBuff.h"

BaseBuff::BaseBuff(std::string key, float d, std::function<void()> startCB, std::function<void(float)> updataCB,
                   std::function<void()> endCB)
    : Key(std::move(key)), duration(d), StartCB(std::move(startCB)), UpdataCB(std::move(updataCB)),
      EndCB(std::move(endCB)) {}

void BaseBuff::Start() {
    if (StartCB) StartCB();
}

// BuffMgr passes the seconds left, zero or below on the last call, or -1 for an endless buff.
void BaseBuff::Update(float time) {
    if (UpdataCB) UpdataCB(time);
}

void BaseBuff::End() {
    if (EndCB) EndCB();
}
