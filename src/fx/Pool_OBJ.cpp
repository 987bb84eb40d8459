/*
 * Hands out labels and tentacles. Labels are taken from the pool each time, while tentacles
 * circulate through TentacleQueue, and the pool is asked only when no live spare is left.
 */
#include "fx/Pool_OBJ.h"

#include "ui/widgets/Tip.h"

Tip* Pool_OBJ::GetUITip() {
    gc::Node* n = Take("UITip");
    return n ? n->Get<Tip>() : nullptr;
}

void Pool_OBJ::ShowTip(const std::string& info, gc::Color color, gc::Vec3 worldPos, float scale) {
    Tip* tip = GetUITip();
    if (!tip) return;
    tip->Init(info, color);
    tip->node()->SetLocalScale({scale, scale});
    tip->node()->SetPosition(worldPos);
}

gc::Node* Pool_OBJ::GetTentacle() {
    if (IsDestroy) return nullptr;
    // Tentacles of an unloaded scene are gone; only live ones are handed out.
    std::erase_if(TentacleQueue, [](const gc::Ref<gc::Node>& t) { return !t; });
    if (TentacleQueue.empty()) {
        gc::Node* made = Take("Tentacl_UV");
        if (!made) return nullptr;
        // A new one passes through the queue too, so both cases leave by the same lines below.
        TentacleQueue.emplace_back(made);
    }
    gc::Node* t = TentacleQueue.front().Get();
    TentacleQueue.pop_front();
    return t;
}

void Pool_OBJ::RemoveTentacle(gc::Node* tra) {
    if (!tra) return;
    // It stays parked here until its next user places it. Hand each one back once, since a second
    // call would queue it twice.
    tra->SetPosition({0, 10000, 0});
    TentacleQueue.emplace_back(tra);
}
