/*
 * Burns a patch of ground: Show places the node and starts ITick, which hurts the enemies in the
 * collider's box after each tick and finally hands the node to Pool_OBJ.
 */
#include "battle/Fire_Ground.h"

#include "battle/WeaponHit.h"
#include "core/Const.h"
#include "core/config/GearFuncData.h"
#include "fx/Pool_OBJ.h"
#include "platform/BoxCollider2D.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"

void Fire_Ground::Awake() {
    IAttack = IEnumeratorItem(this);
    Collider = node()->Get<gc::BoxCollider2D>();
}

void Fire_Ground::Show(const GearFuncData* funcData, float damage, gc::Vec3 pos) {
    Data = funcData;
    Damage = damage;
    Ticks = 0;
    node()->SetPosition({pos.x, kGroundY, pos.z});
    IAttack.Start(ITick());
}

gc::Routine Fire_Ground::ITick() {
    // A row without a positive tick would never end: such a fire burns once.
    const float tick = Data->Value2 > 0 ? Data->Value2 : Data->Value4;
    float elapsed = 0;
    for (;;) {
        // The wait comes first, so nothing is hurt on landing. With a tick of 0.5 and a Value4 of
        // 2, hits fall at 0.5, 1, 1.5 and 2 s.
        co_await gc::Wait{tick};
        gc::Vec2 centre{node()->Position().x, node()->Position().y}, size{1, 1};
        if (gc::BoxCollider2D* box = Collider.Get()) {
            centre = centre + box->offset;
            size = box->size;
        }
        WeaponHit::HurtAll(gc::Physics2D::OverlapBoxAll(centre, size, 0, Const::EnemyLayer), Damage,
                           Data ? Data->FuncID : 0);
        ++Ticks;
        elapsed += tick;
        if (elapsed >= Data->Value4 || tick <= 0) break;
    }
    Pool_OBJ::RemoveResources(node());
}
