/*
 * Connects a fight unit to the game clock and passes parameters on to its animator. Init
 * subscribes under this object as the key, and OnDestroy must remove both entries by that key,
 * because the callbacks capture the object. The animator setters do nothing while the reference is
 * empty.
 */
#include "battle/BaseCharacter.h"

#include "core/GameSupport.h"
#include "platform/Animator.h"
#include "platform/Node.h"

void BaseCharacter::OnCreate() {
    // BaseFightUnit::Awake reaches this override; without the base call the unit would get neither
    // its HP bar nor its DamageControl.
    BaseFightUnit::OnCreate();
    if (gc::Node* model = node()->Find("Model")) animator = model->Get<gc::Animator>();
}

void BaseCharacter::Init() {
    GameSupport::OnUpdate.Add(this, [this] { OnUpdate(); });
    GameSupport::OnFixedUpdate.Add(this, [this] { OnFixedUpdate(); });
}

void BaseCharacter::OnDestroy() {
    GameSupport::OnUpdate.Remove(this);
    GameSupport::OnFixedUpdate.Remove(this);
}

void BaseCharacter::SetAnimator(int state) { SetIntAnimator("State", state); }

void BaseCharacter::SetIntAnimator(const std::string& name, int value) {
    if (auto* a = animator.Get()) a->SetInteger(name, value);
}

void BaseCharacter::SetFloatAnimator(const std::string& name, float value) {
    if (auto* a = animator.Get()) a->SetFloat(name, value);
}

void BaseCharacter::SetTriggerAnimator(const std::string& name) {
    if (auto* a = animator.Get()) a->SetTrigger(name);
}

void BaseCharacter::SetBoolAnimator(const std::string& name, bool value) {
    if (auto* a = animator.Get()) a->SetBool(name, value);
}
