#include "battle/BattleLayers.h"

#include "platform/Layers.h"
#include "platform/Physics2D.h"

#include <initializer_list>

void BattleLayers::DefineNames() {
    gc::Layers::Define(0, "Default");
    gc::Layers::Define(Player, "Player");
    gc::Layers::Define(Enemy1, "Enemy1");
    gc::Layers::Define(Enemy2, "Enemy2");
    gc::Layers::Define(Enemy3, "Enemy3");
    gc::Layers::Define(Car, "Car");
    gc::Layers::Define(Plane, "Plane");
    gc::Layers::Define(Enemy_Fly, "Enemy_Fly");
    gc::Layers::Define(Enemy_Special, "Enemy_Special");
    gc::Layers::Define(House, "House");
    gc::Layers::Define(Gear, "Gear");
    gc::Layers::Define(Seat, "Seat");
    gc::Layers::Define(EnemyBullet, "EnemyBullet");
    gc::Layers::Define(PlayerBullet, "PlayerBullet");
    gc::Layers::Define(PlayerBomb, "PlayerBomb");
    gc::Layers::Define(Fragment, "Fragment");
}

void BattleLayers::ApplyCollisionMatrix() {
    using gc::Physics2D;
    const std::initializer_list<int> lanes = {Enemy1, Enemy2, Enemy3};
    for (int a : lanes)
        for (int b : lanes) Physics2D::IgnoreLayerCollision(a, b, a != b);
    // Flyers, the board and the car's target box are reached by queries only.
    for (int quiet : {Enemy_Fly, Gear, Seat, Player})
        for (int other = 0; other < 32; ++other) Physics2D::IgnoreLayerCollision(quiet, other, true);
    // The house is a trigger for the player's shots; the street's bodies pass through it.
    for (int other : {Enemy1, Enemy2, Enemy3, Enemy_Special, Car, Plane, House})
        Physics2D::IgnoreLayerCollision(House, other, true);
    for (int lane : lanes) Physics2D::IgnoreLayerCollision(lane, Enemy_Special, true);
    // Zombie bullets reach only the car.
    for (int other = 0; other < 32; ++other) Physics2D::IgnoreLayerCollision(EnemyBullet, other, other != Car);
    // The player's shots hit what they may hurt, flyers included, and stop on the ground.
    for (int other = 0; other < 32; ++other) {
        const bool shotTarget = other == Enemy1 || other == Enemy2 || other == Enemy3 || other == Enemy_Fly ||
                                other == Enemy_Special || other == House || other == Plane;
        Physics2D::IgnoreLayerCollision(PlayerBullet, other, !shotTarget);
        Physics2D::IgnoreLayerCollision(PlayerBomb, other, other != Plane);
    }
}
