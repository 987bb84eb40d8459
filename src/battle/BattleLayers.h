#pragma once
// The physics layers of the battle by number and name, and which of them collide. Zombies of one
// lane ("Enemy1" to "Enemy3") push and climb over each other and stand on the ground; different
// lanes pass through each other; flyers touch nothing; the car drives on the ground and blocks the
// walkers; the board's seats and gears never touch the street; the house's box only meets shots.
class BattleLayers {
public:
    static constexpr int Player = 6; // the car's target box for special zombies and beams
    static constexpr int Enemy1 = 7, Enemy2 = 8, Enemy3 = 9;
    static constexpr int Car = 10;
    static constexpr int Plane = 13;
    static constexpr int Enemy_Fly = 15, Enemy_Special = 16, House = 17;
    static constexpr int Gear = 18, Seat = 19;
    static constexpr int EnemyBullet = 20;
    static constexpr int PlayerBullet = 21; // the player's triggers: bullets, fire balls, bomber bombs, rollers
    static constexpr int PlayerBomb = 22;   // thrown bombs: solid, they land and roll on the ground only
    static constexpr int Fragment = 23;     // the flying pieces of a broken model

    // Gives the layers their names (templates name layers, zombies take "Enemy" + lane).
    static void DefineNames();
    // The collision matrix of the battle scene.
    static void ApplyCollisionMatrix();
};
