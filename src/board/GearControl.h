#pragma once
// The single controller of the gear board in the battle scene. It finds the seats, creates
// every gear (the level's starting layout, the offers on the ready seats, merge results),
// turns touches into pick-up, drag, drop, sell and tap actions, groups the gears on the board
// into connected groups and tells the function gears how fast they charge, switches the
// function gears on for a fight and off after it, and offers place-all and the speed buffs.
//
// Scene layout under its node: "CarBG/SeatList" (the game seats, list position i = seat ID
// i + 1), "ReadySeatList" (the ready seats) and "Canvas" (the board's interface: "Root/List"
// with one tip per ready seat, and "Root/Special"). Template value "PointerOffsetY": how far
// the pointer's world point is moved down before it is used (0 when the camera maps the
// pointer onto the board exactly).
#include "core/SceneService.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace gc {
class Node;
struct Gesture;
}
class BaseGear;
class BaseSeat;
class FuncGear;
class GameSeat;
class MainGear;
class ReadySeat;
struct GearCreatData;
struct GearFuncData;

class GearControl : public SceneService<GearControl, false> {
public:
    // True when the last created main gear stands on a seat with an odd ID.
    static inline bool IsSingular = false;

    std::vector<gc::Ref<ReadySeat>> ReadySeatList;
    bool IsSelect = false;
    bool IsPause = true;
    gc::Ref<BaseSeat> CurrentSelectSeat;
    gc::Ref<BaseGear> SelectGear;
    std::vector<gc::Ref<GameSeat>> AllSeatList;
    std::vector<gc::Ref<MainGear>> MainGearList;
    std::vector<gc::Ref<BaseGear>> AllGearList;
    int GearID = 0;
    gc::Ref<gc::Node> ReadySeatListTra;
    gc::Ref<gc::Node> UITra;
    bool IsFrist = true;
    float TouchLockTime = 0;
    float PointerOffsetY = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& fields) override;

    // Creation.
    BaseGear* CreatGear(int creatID);
    MainGear* CreatMainGear(int seatID);
    BaseGear* CreatLevelGear(const GearCreatData* data, int lv);
    BaseGear* CreatMultipleGear(const GearCreatData* data, float multiple);
    BaseGear* CreatFuncGear(const GearCreatData* data, const GearFuncData* funcData);
    BaseGear* CreatRandomGear(bool isNormal);
    const GearFuncData* GetFuncData(int id) const;
    void AddGear(BaseGear* gear);
    void RemoveGear(BaseGear* gear);
    GameSeat* GetSeat(int id) const;

    // Board state.
    bool IsEdit() const { return !IsPause; }
    void SetEditState(bool canEdit);
    void OnGearEnterSeat(BaseGear* gear);
    void StartPlay();
    void EndPlay();
    void RefreshReadySeat();
    void CleanReadySeat();
    void TryAddAllGear();
    void SetSpeedBuff(const std::string& key, float multiple);
    std::vector<BaseGear*> GetAllGear(BaseGear* startGear);
    // Every function gear that exists, in creation order.
    std::vector<FuncGear*> FuncGears() const;

    // Tutorial masks over seat and gear list positions.
    void SetAllSeatState(bool isActive, std::span<const int> values);
    void SetAllGearState(bool isActive, std::span<const int> values);
    void SetGearState(bool isActive, std::span<const int> values);

    // Regrouping.
    void ChackAllGear();
    // The connected group of startGear, appended to finishList when one is given.
    std::vector<BaseGear*> FindGear(BaseGear* startGear, std::vector<BaseGear*>* finishList = nullptr);
    void RefreshGearState(const std::vector<BaseGear*>& gears);

    // Touch handling (the gestures feed these; tests may call them with reference points).
    void OnFingerDown(gc::Vec2 screen);
    void On_Swipe(gc::Vec2 screen);
    void OnFingerUp(gc::Vec2 screen);
    void On_SimpleTap(gc::Vec2 screen);

private:
    void Init();
    void InitGear();
    void CreatGearCB(BaseGear* gear, const GearCreatData* data);
    BaseGear* MakeFromTemplate(const std::string& path);
    void PutOnReadySeat(std::size_t index, BaseGear* gear);
    bool CurrentHouseHasBuild() const;
    float OfferADChance(const BaseGear* gear, bool hasBuild) const;
    bool ScriptedRefresh(bool isNormal);
    void ReleaseSelect();
    gc::Vec3 ScreenToWorld(gc::Vec2 screen) const;
    gc::Node* GetRaycastHit(gc::Vec2 screen, int layer, gc::Vec3 offset) const;
    void ChackSeat(gc::Vec2 screen, gc::Vec3 offset);
    static void AddToGroup(BaseGear* gear, std::vector<BaseGear*>& list);

    std::vector<int> gestureIds_;
};
