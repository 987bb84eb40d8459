/*
 * Turns the playing position of an animation state into calls on AttackAnimatorCB. Load reads and
 * sorts the entries, OnStateEnter keeps the animator and rewinds to the first entry, and
 * OnStateUpdate compares the position with nextTime_, the cached time of the next entry due.
 * Events leave through Fire, which looks up the receiver. InfoIndex and nextTime_ must agree
 * whenever an update compares them, which is the job of SetInfoIndex.
 */
#include "battle/BaseStateBehaviour.h"

#include "battle/AttackAnimatorCB.h"
#include "platform/Log.h"
#include "platform/Node.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

bool ReadInfo(const nlohmann::json& j, BaseAnimatorInfo& out) {
    // The index found is cast to AttackAnimatorType, so the order here must match its numbers:
    // "OnAttack" gives 3.
    static const char* names[] = {"Null", "OnStart", "OnEnd", "OnAttack", "CustomEvent"};
    if (!j.is_object()) return false;
    if (auto it = j.find("EvtName"); it != j.end()) {
        int value = -1;
        if (it->is_number_integer()) value = it->get<int>();
        for (int i = 0; i < 5 && it->is_string(); ++i)
            if (it->get<std::string>() == names[i]) value = i;
        // Catches unknown names and other JSON types, which leave value at -1, as well as numbers
        // outside 0 to 4.
        if (value < 0 || value > 4) return false;
        out.EvtName = static_cast<AttackAnimatorType>(value);
    }
    if (auto it = j.find("Key"); it != j.end()) {
        if (!it->is_string()) return false;
        out.Key = it->get<std::string>();
    }
    return true;
}

} // namespace

void BaseStateBehaviour::Load(const nlohmann::json& fields) {
    auto warn = [](const std::string& what) { gc::Log::Warning("BaseStateBehaviour." + what + ": not an animation event; left out"); };
    if (auto it = fields.find("IsLoop"); it != fields.end() && it->is_boolean()) IsLoop = it->get<bool>();
    if (fields.contains("EnterName") && !ReadInfo(fields["EnterName"], EnterName)) warn("EnterName");
    if (fields.contains("ExitName") && !ReadInfo(fields["ExitName"], ExitName)) warn("ExitName");
    if (auto it = fields.find("Infos"); it != fields.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& j = (*it)[i];
            AnimatorInfo info;
            if (!ReadInfo(j, info) || !j.contains("Time") || !j["Time"].is_number()) {
                warn("Infos[" + std::to_string(i) + "]");
                continue;
            }
            info.Time = j["Time"].get<float>();
            Infos.push_back(info);
        }
    }
    // The update looks at just the next entry, so an early one stored behind a late one would be
    // held back. The stable sort keeps entries with equal times in their data order.
    std::stable_sort(Infos.begin(), Infos.end(), [](const AnimatorInfo& a, const AnimatorInfo& b) { return a.Time < b.Time; });
    SetInfoIndex(InfoIndex);
}

void BaseStateBehaviour::OnStateEnter(gc::Animator& animator, const gc::AnimatorStateInfo&) {
    m_Animator = &animator;
    Fire(EnterName);
    SetInfoIndex(0);
    LoopNum = 0;
}

void BaseStateBehaviour::SetInfoIndex(int index) {
    InfoIndex = index;
    nextTime_ = index < static_cast<int>(Infos.size()) ? Infos[static_cast<std::size_t>(index)].Time
                                                        : std::numeric_limits<float>::infinity();
}

void BaseStateBehaviour::OnStateUpdate(gc::Animator&, const gc::AnimatorStateInfo& state) {
    const float nt = state.normalizedTime;
    const int loop = static_cast<int>(std::floor(nt));
    // With an entry at 0.9 and updates at 0.85 and 1.05, loop goes from 0 to 1: the entry fires
    // here, and the new loop goes on at phase 0.05. A jump over several loops fires the leftovers
    // once, not once per loop.
    if (IsLoop && loop != LoopNum) {
        // A loop has ended: the entries it had not reached yet still belong to it.
        while (InfoIndex < static_cast<int>(Infos.size())) Fire(Infos[static_cast<std::size_t>(InfoIndex++)]);
        LoopNum = loop;
        SetInfoIndex(0);
    }
    // Within a loop the position is the fraction (below 1, or not a number); a state that does not
    // loop stays at its end: no phase reaches the infinity past the last entry.
    const float phase = IsLoop ? nt - static_cast<float>(loop) : std::min(nt, 1.0f);
    // One entry fires per update at this point: if the phase jumps to 0.3 past entries at 0.2 and
    // 0.25, the second waits for the next update.
    if (nextTime_ <= phase) {
        // The index moves on before the event fires, as the event may enter the state again.
        const AnimatorInfo& info = Infos[static_cast<std::size_t>(InfoIndex)];
        SetInfoIndex(InfoIndex + 1);
        Fire(info);
    }
}

// Entries not yet reached are dropped: a state left at 0.4 does not fire its entry at 0.5, so
// anything that must happen at the end belongs in ExitName.
void BaseStateBehaviour::OnStateExit(gc::Animator&, const gc::AnimatorStateInfo&) { Fire(ExitName); }

void BaseStateBehaviour::Fire(const BaseAnimatorInfo& info) {
    if (info.EvtName == AttackAnimatorType::Null) return;
    gc::Animator* animator = m_Animator.Get();
    // Looked up anew for each event; if the animator or its callback component is gone, the event
    // is dropped without a message.
    AttackAnimatorCB* cb = animator ? animator->node()->Get<AttackAnimatorCB>() : nullptr;
    if (!cb) return;
    switch (info.EvtName) {
    case AttackAnimatorType::OnStart: cb->OnStart(info.Key); break;
    case AttackAnimatorType::OnAttack: cb->OnAttack(info.Key); break;
    case AttackAnimatorType::OnEnd: cb->OnEnd(info.Key); break;
    case AttackAnimatorType::CustomEvent: cb->CustomEvent(info.Key); break;
    case AttackAnimatorType::Null: break;
    }
}
