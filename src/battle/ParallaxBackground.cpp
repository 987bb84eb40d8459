#include "battle/ParallaxBackground.h"

#include "platform/Camera.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::vector<ParallaxBackground*>& ParallaxBackground::live() {
    static std::vector<ParallaxBackground*> layers;
    return layers;
}

void ParallaxBackground::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    gc::JsonFields::Read(fields, "followWeight", followWeight);
}

void ParallaxBackground::OnEnable() { live().push_back(this); }

void ParallaxBackground::OnDisable() { std::erase(live(), this); }

void ParallaxBackground::Start() {
    if (gc::Camera* cam = gc::Camera::Main()) {
        mainCameraTrans = cam->node();
        lastCameraPosition = cam->node()->Position();
    }
    textureUnitSizeX = 0;
    if (auto* sprite = node()->Get<gc::SpriteRenderer>(); sprite && sprite->GetSprite()) {
        const gc::Vec2 unit = sprite->GetSprite()->UnitSize();
        const gc::Vec2 drawn = sprite->DrawnSize();
        // A tiled layer repeats its picture at the drawn height.
        const float width = sprite->Tiled() && unit.y > 0 ? unit.x * drawn.y / unit.y : drawn.x;
        textureUnitSizeX = width * node()->LocalScale().x;
    }
    started_ = true;
}

void ParallaxBackground::ReastSize() {
    auto* sprite = node()->Get<gc::SpriteRenderer>();
    if (!sprite || !sprite->GetSprite()) return;
    sprite->SetSize({sprite->DrawnSize().x, sprite->GetSprite()->UnitSize().y});
}

void ParallaxBackground::FollowAll() {
    // Following only moves nodes (no layer comes or goes meanwhile), so the list is walked as it is.
    // The layers follow one camera: its place is worked out once, and again only when a layer
    // moved it (a layer above it) or follows another.
    const gc::Node* camera = nullptr;
    std::uint64_t readAt = 0;
    gc::Vec3 now;
    for (ParallaxBackground* layer : live()) {
        const gc::Node* cam = layer->mainCameraTrans.Get();
        if (!layer->started_ || !cam) continue;
        if (cam != camera || cam->MovedSince(readAt)) {
            camera = cam;
            readAt = gc::Node::TransformEpoch();
            now = cam->Position();
        }
        layer->Follow(now);
    }
}

void ParallaxBackground::Follow(gc::Vec3 now) {
    gc::Vec3 p = node()->Position();
    p.x += (now.x - lastCameraPosition.x) * followWeight.x;
    p.y += (now.y - lastCameraPosition.y) * followWeight.y;
    if (textureUnitSizeX > 0 && std::abs(now.x - p.x) >= textureUnitSizeX)
        p.x = now.x + std::fmod(p.x - now.x, textureUnitSizeX);
    node()->SetPosition(p);
    lastCameraPosition = now;
}
