/*
 * Turns the gear's picture a little each frame and, once the angle passes the side waited for,
 * triggers the connected gears there and waits for the next side. Update calls TriggerGear, which
 * also slows the wheel briefly through a tween on RotateSpeed. Speed buffs act through
 * SpeedMultiple, which scales the turning and, more weakly, each drive. Groups stay cached until
 * CleanGearGroup, which must follow a change in the board's grouping.
 */
#include "board/MainGear.h"

#include "board/GearControl.h"
#include "core/Const.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    return d < 0 ? d + 360.f : d;
}

} // namespace

void MainGear::Awake() {
    BaseGear::Awake();
    SpeedEffect = node()->Find("SpeedEffect/Lightning_down");
    Trail = GearModelTra ? GearModelTra->Find("Main_Gear_Trail") : nullptr;
    if (Trail) Trail->SetActive(false);
    if (!Back) Back = std::make_shared<const gc::AnimationCurve>(gc::AnimationCurve({{0, 0}, {0.35f, 1}, {1, 0}}));
}

void MainGear::Load(const nlohmann::json& fields) {
    BaseGear::Load(fields);
    if (auto it = fields.find("Back"); it != fields.end()) {
        std::string error;
        gc::AnimationCurve curve;
        if (gc::AnimationCurve::FromJson(*it, curve, error)) Back = std::make_shared<const gc::AnimationCurve>(std::move(curve));
        else gc::Log::Warning("MainGear.Back: " + error);
    }
}

void MainGear::Init(const GearCreatData* creatData) {
    BaseGear::Init(creatData);
    RotateSpeed = DefaultRotateSpeed;
    PosFX = static_cast<PosFXType>((static_cast<int>(PosFX) + 1) % 4);
    TargetAngle = SideAngle(PosFX);
}

void MainGear::Update() {
    if (!GearModelTra) return;
    gc::Node* picture = GearModelTra.Get();
    picture->SetLocalRotation(Wrap360(picture->LocalRotation() + RotateSpeed * SpeedMultiple * gc::Time::deltaTime()));
    const float z = picture->LocalRotation();
    // Up has no angle to exceed, because the wrap at 360 drops z back near 0: going from 358 to 2
    // counts since 2 < 358. At most one side is driven per frame.
    if (PosFX == PosFXType::Up ? z < OldAngle : z > TargetAngle) TriggerGear();
    OldAngle = picture->LocalRotation();
}

void MainGear::TriggerGear() {
    const int side = static_cast<int>(PosFX);
    if (BaseGear* n = PosFXDictionary[side].Get(); n && GearControl::Inst) {
        // Only a quarter of the extra speed reaches the drive: a multiple of 3 gives s = 1.5 and a
        // dip of about 0.13 s. Below normal speed s stays 1.
        const float s = std::max(1.f, (SpeedMultiple - 1) * 0.25f + 1);
        if (!GearGroup[side]) {
            std::vector<gc::Ref<BaseGear>> group;
            for (BaseGear* g : GearControl::Inst->GetAllGear(n)) group.emplace_back(g);
            GearGroup[side] = std::move(group);
        }
        // A copy: a gear's effect may regroup the board, which drops the cached groups. Its room
        // is kept for the next drive (a drive inside this one would find it taken and use its own).
        std::vector<gc::Ref<BaseGear>> group = std::move(driving_);
        group.assign(GearGroup[side]->begin(), GearGroup[side]->end());
        for (const gc::Ref<BaseGear>& g : group)
            if (g) g->Trigger(s);
        driving_ = std::move(group);
        // An unfinished dip is dropped and full speed restored first, so the new dip starts from
        // 150 and not from a half-slowed value.
        ChangeSpeedTer.Kill();
        RotateSpeed = DefaultRotateSpeed;
        ChangeSpeedTer = gc::Tweens::To([this] { return RotateSpeed; }, [this](float v) { RotateSpeed = v; }, 50,
                                        0.2f / s)
                             .SetEase(Back)
                             .SetTarget(node());
    }
    // The side advances even when no gear touches it; otherwise the passed angle would trigger
    // again on the next frame.
    PosFX = static_cast<PosFXType>((side + 1) % 4);
    TargetAngle = SideAngle(PosFX);
}

void MainGear::AddSpeedBuff(const std::string& key, float value) {
    SpeedBuffDictionary[key] = value;
    RefreshSpeedBuff();
}

void MainGear::RemoveSpeedBuff(const std::string& key) {
    SpeedBuffDictionary.erase(key);
    RefreshSpeedBuff();
}

void MainGear::RefreshSpeedBuff() {
    // Recomputed from 1 as the product of all buffs, so 2 and 1.5 give 3 and a removed buff leaves
    // no trace.
    SpeedMultiple = 1;
    bool speedGear = false, accelerate = false;
    for (const auto& [key, value] : SpeedBuffDictionary) {
        SpeedMultiple *= value;
        speedGear = speedGear || key.find(Const::SpeedGearBuff) != std::string::npos;
        accelerate = accelerate || key.find(Const::AccelerateBtnBuff) != std::string::npos;
    }
    if (auto* fx = SpeedEffect ? SpeedEffect->Get<gc::ParticleEmitter>() : nullptr) {
        if (speedGear)
            fx->Play();
        else
            fx->Stop();
    }
    if (Trail) Trail->SetActive(accelerate);
}

void MainGear::CleanGearGroup() {
    for (auto& group : GearGroup) group.reset();
}
