#pragma once
// Base of every screen opened through UIRoot.
#include "platform/Component.h"

class BasePanel : public gc::Component {
public:
    virtual void Init() {}
};
