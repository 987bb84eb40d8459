#include "core/BuffMgr.h"

#include "platform/Time.h"

#include <algorithm>

BuffMgr& BuffMgr::Inst() {
    static BuffMgr mgr;
    return mgr;
}

void BuffMgr::Init() { GameTime = 0; }

BaseBuff* BuffMgr::GetBuff(const std::string& key) const {
    for (auto& b : allbuffs)
        if (b->Key == key) return b.get();
    return nullptr;
}

bool BuffMgr::HasBuff(const std::string& key) const { return GetBuff(key) != nullptr; }

bool BuffMgr::IsBuffRuning(const std::string& key) const {
    const BaseBuff* b = GetBuff(key);
    return b && !b->isPause;
}

void BuffMgr::AddBuff(std::shared_ptr<BaseBuff> b) {
    if (!b) return;
    if (BaseBuff* existing = GetBuff(b->Key)) {
        if (existing->IsEndless()) return;
        existing->duration += b->duration;
        existing->startTime += b->duration;
        existing->DurationAdd();
        return;
    }
    b->startTime = b->duration;
    allbuffs.push_back(b);
    b->Start();
}

void BuffMgr::BuffUpdate() {
    const float step = gc::Time::deltaTime();
    GameTime += step;
    // Walk a copy, so a buff that ends (or one added by a callback) does not make another one
    // advance twice or not at all this frame.
    const auto snapshot = allbuffs;
    for (const auto& b : snapshot) {
        if (std::find(allbuffs.begin(), allbuffs.end(), b) == allbuffs.end()) continue; // stopped meanwhile
        if (b->IsEndless()) {
            b->Update(-1);
            continue;
        }
        if (b->isPause) continue;
        b->startTime -= step;
        b->Update(b->startTime);
        if (b->startTime <= 0) {
            std::erase(allbuffs, b);
            b->End();
        }
    }
}

void BuffMgr::LessBuffTime(const std::string& key, float time) {
    if (BaseBuff* b = GetBuff(key)) b->startTime -= time;
}

void BuffMgr::StopAllBuff() {
    // The list is emptied before the End() callbacks run, so what they ask the manager (a magic
    // cube recomputing its bonus) already finds every buff gone.
    const auto ending = std::move(allbuffs);
    allbuffs.clear();
    for (const auto& b : ending) b->End();
}
