#pragma once
// On the object that owns an animator: passes the animation events of its states to the
// IAttack found on this object or its parents when the component is created.
#include "battle/IAttack.h"
#include "platform/Component.h"

#include <string>

class AttackAnimatorCB : public gc::Component {
public:
    // The unit the events go to, or null when none was found.
    IAttack* player() const;

    void Awake() override;
    void OnStart(const std::string& key);
    void OnAttack(const std::string& key);
    void OnEnd(const std::string& key);
    void CustomEvent(const std::string& key);

private:
    gc::Ref<gc::Component> player_;
};
