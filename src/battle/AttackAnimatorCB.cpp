/*
 * Forwards animation events to the attacking unit above the animator. Awake looks the unit up
 * once, and each handler resolves it again through player(), dropping the event when there is
 * none.
 */
#include "battle/AttackAnimatorCB.h"

#include "platform/Node.h"

void AttackAnimatorCB::Awake() {
    IAttack* found = node()->GetInParent<IAttack>();
    // The unit is kept as a component because Ref holds one; player() casts back to IAttack.
    player_ = dynamic_cast<gc::Component*>(found);
}

IAttack* AttackAnimatorCB::player() const { return dynamic_cast<IAttack*>(player_.Get()); }

void AttackAnimatorCB::OnStart(const std::string& key) {
    if (IAttack* p = player()) p->StartAttack(key);
}

void AttackAnimatorCB::OnAttack(const std::string& key) {
    if (IAttack* p = player()) p->OnAttack(key);
}

void AttackAnimatorCB::OnEnd(const std::string& key) {
    if (IAttack* p = player()) p->EndAttack(key);
}

void AttackAnimatorCB::CustomEvent(const std::string& key) {
    if (IAttack* p = player()) p->CustomEvent(key);
}
