#include "fx/Pool_OBJ.h"

gc::Node* Pool_OBJ::GetTentacle() {
    if (IsDestroy) return nullptr;
    // Tentacles of an unloaded scene are gone; only live ones are handed out.
    std::erase_if(TentacleQueue, [](const gc::Ref<gc::Node>& t) { return !t; });
    if (TentacleQueue.empty()) {
        gc::Node* made = Take("Tentacl_UV");
        if (!made) return nullptr;
        TentacleQueue.emplace_back(made);
    }
    gc::Node* t = TentacleQueue.front().Get();
    TentacleQueue.pop_front();
    return t;
}

void Pool_OBJ::RemoveTentacle(gc::Node* tra) {
    if (!tra) return;
    tra->SetPosition({0, 10000, 0});
    TentacleQueue.emplace_back(tra);
}
