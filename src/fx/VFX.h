#pragma once
// A fourth scene pool of the same shape as Pool_OBJ, for visual aids taken by templates or tools:
// plain takes, tentacle objects under a parent and a floating label at a world point.
#include "fx/PoolService.h"
#include "platform/Math.h"

class VFX : public PoolService<VFX, false> {
public:
    static gc::Node* GetResources(const std::string& Name, gc::Node* parent) { return Take(Name, parent); }
    static gc::Node* GetResources(const std::string& Name) { return Take(Name); }
    // A "Tentacl_UV" object under parent.
    static gc::Node* GetTentacle(gc::Node* parent) { return Take("Tentacl_UV", parent); }
    // A "UITip" label reading info at a world point: the text is the world text at "Tip/Text".
    static void ShowTip(const std::string& info, gc::Vec3 worldPos);
};
