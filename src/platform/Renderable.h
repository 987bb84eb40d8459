#pragma once
// Base of everything drawn in the world (sprites, lines, particles, world text). Enabled
// renderers on active nodes are drawn each frame by sorting layer, then order in the layer,
// then distance from the camera (far first), then the order they were enabled in.
//
// Template values: "sortingLayer" (name), "sortingOrder" (int).
#include "platform/Component.h"

#include <string>
#include <vector>

namespace gc {

class RenderList;

class Renderable : public Component {
public:
    ~Renderable() override;
    const std::string& SortingLayerName() const { return layerName_; }
    void SetSortingLayer(const std::string& name);
    int SortingLayer() const { return layer_; }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    // Adds this renderer's triangles (reference frame) to the list.
    virtual void Emit(RenderList& list) const = 0;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled renderer on an active node, in the order they were enabled.
    static const std::vector<Renderable*>& All() { return all(); }

private:
    static std::vector<Renderable*>& all();
    // Takes this renderer out of the list, keeping the others' order.
    void Unlist();
    std::string layerName_ = "Default";
    int layer_ = 1;
    int order_ = 0;
};

} // namespace gc
