#pragma once
// A function gear: it carries a row of GearFuncData and, during a fight, every drive step that
// reaches it adds its charging speed to its charge; at a full charge it performs its function.
// While the board is edited it shows its charging speed instead.
//
// Template children: "Speed" (speed label) and "SpeedBackGround", "ShowModel" (the function
// icon) with "ShowModel/HideModel" (the charge overlay, whose "_ClipUvDown" shows the charge),
// "ATK_UP/BackGround" (the damage-bonus effect). Template value "GearID": the number used in
// the gear's buff keys.
#include "board/BaseGear.h"

#include <map>
#include <string>

struct GearFuncData;
namespace gc {
class WorldText;
}

class FuncGear : public BaseGear {
public:
    float speed = 0;
    gc::Ref<gc::WorldText> SpeedTmp;
    gc::Ref<gc::Node> SpeedBackGroundTra;
    std::map<std::string, float> DamageBuffDictionary;
    float DamageMultiple = 0;
    gc::Ref<gc::SpriteRenderer> ShowModel;
    gc::Ref<gc::SpriteRenderer> HideModel;
    const GearFuncData* Data = nullptr;
    float Progress = 0;
    bool IsPlaying = false;
    int GearID = 0;
    gc::Ref<gc::Node> DamageEffect;

    void Awake() override;
    void Load(const nlohmann::json& fields) override;
    BaseGearType GearType() const override { return BaseGearType::Func; }
    void Trigger(float speedMultiple) override;
    virtual void AddProgress(float value) = 0;
    virtual void OnFinish() = 0;

    void InitFunc(const GearFuncData* data);
    void RefreshSpeed(float add, float multiple);
    void StartPlay();
    void EndPlay();
    void AddDamageBuff(const std::string& key, float value);
    void RemoveDamageBuff(const std::string& key);
    std::string GearIcon() const;
    float BaseSpeed() const;
    int FuncID() const;
    // Rank step k of a weapon item's pictures: its rank + 1, kept within 1 to 6.
    static int RankStep(int rank);

protected:
    // Writes Progress into the overlay's "_ClipUvDown".
    void RefreshProgress();

private:
    void RefreshDamageBuff();
    void SetSpeedLabelShown(bool shown);
};
