/*
 * Breaks a model into its child pieces in one call, then leaves the rest to timers: a delayed
 * shrink on each piece and a coroutine that removes the whole model, pieces included.
 */
#include "fx/Fragment.h"

#include "fx/Pool_Effect.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"
#include "platform/Tweens.h"

#include <cmath>

void Fragment::Explosion() {
    gc::Node* self = node();
    // Detached first, so the model no longer depends on its former parent while it breaks apart.
    self->SetParent(nullptr, true);
    self->SetActive(true);
    const gc::Vec3 centre = self->Position();
    if (gc::Node* crash = Pool_Effect::GetResources("018_crash02", 1))
        crash->SetPosition(centre + gc::Vec3{0, 1, 0});

    const int layer = gc::Layers::NameToLayer("Fragment");
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        gc::Node* piece = self->Child(i);
        // A negative layer means the name was not found; the pieces then keep their own layer.
        if (layer >= 0) piece->SetLayer(layer);
        gc::RigidBody2D* body = piece->Get<gc::RigidBody2D>();
        if (!body) body = piece->Add<gc::RigidBody2D>();
        // An explosion force: outwards from the centre, weaker with distance, none past the radius;
        // a piece at the very centre goes straight up.
        const gc::Vec3 p = piece->Position();
        const gc::Vec2 away{p.x - centre.x, p.y - centre.y};
        const float distance = std::hypot(away.x, away.y);
        if (distance < kRadius) {
            // The tiny threshold avoids dividing by a distance of zero.
            const gc::Vec2 dir = distance > 1e-4f ? gc::Vec2{away.x / distance, away.y / distance} : gc::Vec2{0, 1};
            // Falls off linearly: 160 at distance 1, 40 at distance 4.
            const float strength = kForce * (1 - distance / kRadius);
            body->AddForce({dir.x * strength, dir.y * strength});
        }
        // Delay and shrink time add up to 2.5 + 0.5 = 3 s, which equals kLifetime; change them
        // together, or pieces vanish before they have shrunk.
        gc::Tweens::Scale(piece, kShrinkTo, kShrinkTime).SetEase(gc::Ease::Linear).SetDelay(kShrinkDelay);
    }
    StartCoroutine(IRemove());
}

gc::Routine Fragment::IRemove() {
    co_await gc::Wait{kLifetime};
    node()->SetActive(false);
    node()->Destroy();
}
