#pragma once
// The board's motor. It turns by itself at 150 degrees per second times its speed buffs, and
// each time its picture passes a quarter turn it drives the group of gears touching it on that
// side (Left at 90 degrees, Down at 180, Right at 270, Up at 360). After a drive its speed
// dips toward 50 along the template's curve "Back" and comes back. Drive groups are cached per
// side until the board regroups.
//
// Template values: "Back" — the dip's curve over 0..1 as [[t, v], ...] (0 = full speed,
// 1 = the dip's bottom).
#include "board/BaseGear.h"
#include "platform/AnimationCurve.h"
#include "platform/TweenHandle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class MainGear : public BaseGear {
public:
    static constexpr float DefaultRotateSpeed = 150;

    PosFXType PosFX = PosFXType::Up;
    float TargetAngle = 0;
    float RotateSpeed = DefaultRotateSpeed;
    float OldAngle = 0;
    gc::TweenHandle ChangeSpeedTer;
    std::shared_ptr<const gc::AnimationCurve> Back; // shared with each dip's tween
    std::array<std::optional<std::vector<gc::Ref<BaseGear>>>, 4> GearGroup{};
    std::map<std::string, float> SpeedBuffDictionary;
    float SpeedMultiple = 1;
    gc::Ref<gc::Node> SpeedEffect;
    gc::Ref<gc::Node> Trail;

    void Awake() override;
    void Load(const nlohmann::json& fields) override;
    void Update() override;

    void Init(const GearCreatData* creatData) override;
    int CreatID() const override { return 0; }
    BaseGearType GearType() const override { return BaseGearType::Main; }
    // A main gear reached through a drive group only notes it; it does not turn.
    void Trigger(float) override { isTrigger = true; }

    void AddSpeedBuff(const std::string& key, float value);
    void RemoveSpeedBuff(const std::string& key);
    void CleanGearGroup();
    // Drives the side PosFX faces now, then moves on to the next side.
    void TriggerGear();
    static float SideAngle(PosFXType fx) { return 90.f * static_cast<float>(fx); }

private:
    void RefreshSpeedBuff();
    std::vector<gc::Ref<BaseGear>> driving_; // the room of the drive's copy of its group
};
