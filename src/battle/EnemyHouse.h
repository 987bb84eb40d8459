#pragma once
// The enemy house of the current area. For now only whether it is a real building, which the
// gear board reads to choose its odds; the house itself comes with the battle.
#include "platform/Component.h"

class EnemyHouse : public gc::Component {
public:
    bool HasBuild = false;
};
