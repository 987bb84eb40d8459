#pragma once
// The player's car: it drives along the street through its body (a driving force up to Speed,
// braking above it), never rolls back and never passes the stop in front of the current house,
// stops when a building is in range, takes zombie hits (not while the board is edited) and, at
// 0 HP, asks the battle for the revival. Its board (the seats) rides on it: the gear board's node
// keeps its offset from the car.
//
// Children: "Top" (a point above the car), "Other/Tank" (one hull per car rank), "Other/Track"
// (the tracks' animator, float "Speed" = speed / top speed; its tiled "Tread" scrolls with the
// distance driven). The shown hull's children "Wheel_<i>" roll with the distance driven. Template value: "BoardOffset" [x, y], where the board's node stands relative
// to the car.
#include "battle/BaseFightUnit.h"
#include "battle/KeptPlace.h"
#include "core/EvtCallback.h"

#include <vector>

namespace gc {
class Animator;
class BoxCollider2D;
class RigidBody2D;
class SpriteRenderer;
} // namespace gc

class Car : public BaseFightUnit {
public:
    static constexpr float kDriveForce = 20, kBrakeForce = -25;

    gc::Ref<gc::Node> TopTra;
    gc::Ref<gc::RigidBody2D> rigidbody;
    float OldX = 0;
    bool GameState = true;
    bool IsMove = false;
    gc::Ref<gc::Animator> TankAnimator;
    gc::Ref<gc::Animator> TrackAnimator;
    float SpeedMultiple = 1;
    gc::Vec2 BoardOffset;

    float Speed() const;
    gc::Vec3 Pos() const override;
    // The car's world place, kept between its moves (walkers and drones read it every frame).
    gc::Vec3 Place() const;
    float FullHP() const override;
    bool CountsPlayerDamage() const override { return false; }
    void Damage(float value) override;
    void DeathCB() override;
    void RefreshHP() override;

    void Init();
    void StartGame();
    void EndGame(bool result);
    void StartMove(float initSpeed);
    void StopMove() { IsMove = false; }
    void SetSpeedMultiple(float value) { SpeedMultiple = value; }

    void Load(const nlohmann::json& fields) override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    void OnCreate() override;

private:
    void RefreshSkin();
    void OnFixedUpdate();
    void OnUpdate();
    void OnHouseRefresh(const EvtParam&);
    void PlaceBoard();
    gc::Ref<gc::BoxCollider2D> collider_;
    gc::Ref<gc::SpriteRenderer> tread_;
    std::vector<gc::Ref<gc::Node>> wheels_;
    mutable KeptPlace place_; // every walker asks for the car's place every frame
};
