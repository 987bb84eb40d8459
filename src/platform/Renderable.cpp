#include "platform/Renderable.h"

#include "platform/JsonFields.h"
#include "platform/SortingLayers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

std::vector<Renderable*>& Renderable::all() {
    static std::vector<Renderable*> list;
    return list;
}

Renderable::~Renderable() { Unlist(); }

void Renderable::SetSortingLayer(const std::string& name) {
    layerName_ = name;
    layer_ = SortingLayers::IndexOf(name);
}

void Renderable::Load(const nlohmann::json& fields) {
    std::string layer = layerName_;
    JsonFields::Read(fields, "sortingLayer", layer);
    SetSortingLayer(layer);
    JsonFields::Read(fields, "sortingOrder", order_);
}

void Renderable::OnEnable() { all().push_back(this); }

void Renderable::OnDisable() { Unlist(); }

void Renderable::Unlist() {
    // Listed once at most, and the ones going off are mostly the newest (pooled shots), so the
    // search starts from the end.
    auto& list = all();
    const auto it = std::find(list.rbegin(), list.rend(), this);
    if (it != list.rend()) list.erase(std::next(it).base());
}

} // namespace gc
