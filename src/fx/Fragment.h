#pragma once
// A breakable model whose children are its pieces. Explosion() breaks it apart: a crash effect,
// every piece thrown outwards by its own body, shrinking away, and after 3 s the model is gone.
#include "platform/Component.h"

class Fragment : public gc::Component {
public:
    static constexpr float kForce = 200, kRadius = 5;
    static constexpr float kShrinkDelay = 2.5f, kShrinkTime = 0.5f, kShrinkTo = 0.01f;
    static constexpr float kLifetime = 3;

    void Explosion();

private:
    gc::Routine IRemove();
};
