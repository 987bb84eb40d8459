/*
 * Adds progress, a speed label and damage buffs to the base gear's turn. InitFunc sets the data
 * that the pictures, the base speed and the function number come from. RefreshSpeed works out
 * speed, which Trigger hands to AddProgress on each drive while IsPlaying is set. StartPlay and
 * EndPlay bracket that time, resetting the overlay and hiding or showing the label. Buffs are kept
 * by key and summed into DamageMultiple.
 */
#include "board/FuncGear.h"

#include "core/DataContral.h"
#include "core/SceneExtension.h"
#include "core/config/GearFuncData.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"
#include "platform/WorldText.h"
#include "progression/PlayerModel.h"

#include <algorithm>
#include <string>

void FuncGear::Awake() {
    BaseGear::Awake();
    if (gc::Node* label = node()->Find("Speed")) SpeedTmp = label->Get<gc::WorldText>();
    SpeedBackGroundTra = node()->Find("SpeedBackGround");
    if (gc::Node* icon = node()->Find("ShowModel")) ShowModel = icon->Get<gc::SpriteRenderer>();
    if (gc::Node* overlay = node()->Find("ShowModel/HideModel")) HideModel = overlay->Get<gc::SpriteRenderer>();
    DamageEffect = node()->Find("ATK_UP/BackGround");
    SetSpeedLabelShown(false);
}

void FuncGear::Load(const nlohmann::json& fields) {
    BaseGear::Load(fields);
    gc::JsonFields::Read(fields, "GearID", GearID);
}

void FuncGear::SetSpeedLabelShown(bool shown) {
    if (SpeedTmp) SpeedTmp->node()->SetActive(shown);
    if (SpeedBackGroundTra) SpeedBackGroundTra->SetActive(shown);
}

std::string FuncGear::GearIcon() const { return Data ? "Icon/Gear/" + Data->GearImage : std::string(); }

float FuncGear::BaseSpeed() const { return Data ? Data->BaseSpeed : 0.f; }

int FuncGear::FuncID() const { return Data ? Data->FuncID : 0; }

// Turns a rank into a picture number from 1 to 6: rank 0 gives 1, rank 4 gives 5, and rank 7 is
// held at 6.
int FuncGear::RankStep(int rank) { return std::clamp(rank + 1, 1, 6); }

void FuncGear::InitFunc(const GearFuncData* data) {
    Data = data;
    if (gc::SpriteRenderer* picture = Picture()) picture->SetSpritePath(GearIcon());
    std::string icon;
    const auto series = [](const char* name, const WeaponItemModel& item) {
        return std::string("Icon/GearFuncIcon/") + name + std::to_string(RankStep(item.Rank())) + "_icon";
    };
    // The ranks live with the player, so without one the three ranked functions fall back to
    // MainImage. With function 301 at rank 2 the path ends in BOMB_lv_03_icon.
    const bool ranked = DataContral::Player != nullptr;
    if (FuncID() == 301 && ranked)
        icon = series("BOMB_lv_0", DataContral::EvolveSystem().Weapon1);
    else if (FuncID() == 401 && ranked)
        icon = series("UAV_0", DataContral::EvolveSystem().Weapon2);
    else if (FuncID() == 501 && ranked)
        icon = series("Rolling_0", DataContral::EvolveSystem().Weapon3);
    else if (Data)
        icon = "Icon/GearFuncIcon/" + Data->MainImage + "_icon";
    for (gc::SpriteRenderer* r : {ShowModel.Get(), HideModel.Get()})
        if (r) r->SetSpritePath(icon);
}

void FuncGear::RefreshSpeed(float add, float multiple) {
    SetSpeedLabelShown(true);
    // The addition comes before the multiplier: a base of 0.5 with add 0.1 and multiple 2 gives
    // 1.2, not 1.1.
    const float value = (BaseSpeed() + add) * multiple;
    if (value != speed && SpeedTmp) {
        gc::Node* label = SpeedTmp->node();
        // A punch still running is finished before the new colour is set, so its callback cannot
        // turn the label white too early, and the next punch starts from the label's resting
        // scale.
        gc::Tweens::Complete(label);
        SpeedTmp->SetColor(value > speed ? gc::Color{0, 1, 0, 1} : gc::Color{1, 0, 0, 1});
        gc::Ref<gc::WorldText> text = SpeedTmp;
        gc::Tweens::PunchScale(label, {0.02f, 0.02f}, 0.2f, 1, 1).OnComplete([text] {
            if (text) text->SetColor({1, 1, 1, 1});
        });
    }
    speed = value;
    if (SpeedTmp) SpeedTmp->SetText(SceneExtension::ToNumString(value, 2));
}

void FuncGear::Trigger(float speedMultiple) {
    BaseGear::Trigger(speedMultiple);
    if (IsPlaying) AddProgress(speed);
}

void FuncGear::StartPlay() {
    Progress = 0;
    RefreshProgress();
    IsPlaying = true;
    SetSpeedLabelShown(false);
}

void FuncGear::EndPlay() {
    IsPlaying = false;
    Progress = 1;
    RefreshProgress();
    SetSpeedLabelShown(true);
}

void FuncGear::RefreshProgress() {
    if (HideModel) HideModel->SetFloat("_ClipUvDown", Progress);
}

void FuncGear::AddDamageBuff(const std::string& key, float value) {
    DamageBuffDictionary[key] = value;
    RefreshDamageBuff();
}

void FuncGear::RemoveDamageBuff(const std::string& key) {
    DamageBuffDictionary.erase(key);
    RefreshDamageBuff();
}

void FuncGear::RefreshDamageBuff() {
    // Summed afresh from the map on each change, so adding a key again replaces its share: 0.2 and
    // 0.3 give 0.5, and an empty map gives 0.
    DamageMultiple = 0;
    for (const auto& [key, value] : DamageBuffDictionary) DamageMultiple += value;
    const int id = FuncID();
    // These functions still get their DamageMultiple, but their effect node is left untouched.
    if (id == 101 || id == 201 || id == 202 || id == 606) return;
    auto* fx = DamageEffect ? DamageEffect->Get<gc::ParticleEmitter>() : nullptr;
    if (DamageEffect) DamageEffect->SetActive(DamageMultiple > 0);
    if (!fx) return;
    if (DamageMultiple > 0)
        fx->Play();
    else
        fx->Stop();
}
