#include "battle/ParallaxBackground.h"

#include "platform/Camera.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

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
    for (ParallaxBackground* layer : live()) layer->Follow();
}

void ParallaxBackground::Follow() {
    gc::Node* cam = mainCameraTrans.Get();
    if (!started_ || !cam) return;
    const gc::Vec3 now = cam->Position();
    gc::Vec3 p = node()->Position();
    p.x += (now.x - lastCameraPosition.x) * followWeight.x;
    p.y += (now.y - lastCameraPosition.y) * followWeight.y;
    if (textureUnitSizeX > 0 && std::abs(now.x - p.x) >= textureUnitSizeX)
        p.x = now.x + std::fmod(p.x - now.x, textureUnitSizeX);
    node()->SetPosition(p);
    lastCameraPosition = now;
}
