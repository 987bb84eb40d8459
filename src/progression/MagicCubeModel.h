#pragma once
// The three magic cubes. Activating one starts a timed buff ("CubeBuff1" to "CubeBuff3") during
// which the cube's bonus counts in the attributes; remaining times are saved, run on while the
// game is closed (through the time-away report) and are restored at start. The red point
// Root|MagicCube|i is lit while cube i is idle.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "core/save/MagicCubeInfo.h"
#include "progression/MagicCubeItemModel.h"

#include <map>
#include <string>
#include <vector>

class WorldModel;

class MagicCubeModel {
public:
    MagicCubeModel() = default;
    ~MagicCubeModel();
    MagicCubeModel(const MagicCubeModel&) = delete;
    MagicCubeModel& operator=(const MagicCubeModel&) = delete;

    MagicCubeInfo* Info = nullptr;
    WorldModel* World = nullptr;
    MagicCubeItemModel Cube1, Cube2, Cube3;
    std::vector<MagicCubeItemModel*> Items; // Cube1, Cube2, Cube3: index = cube index
    std::map<AttributeType, int> AttributeTypes; // the attributes some cube gives

    void Init(MagicCubeInfo& info, WorldModel* world);
    // The buff name of cube index ("CubeBuff" + (index + 1)).
    static std::string BuffName(int index);
    // Sum of the bonuses of the running cubes that give type.
    float GetAttribute(AttributeType type) const;
    // Remaining boost seconds; a cube the record lacks reads 0 and is created on the first write.
    float GetTime(int index) const;
    void SetTime(int index, float time);
    // The boost of cube index started (true) or ended: its attribute is recomputed and its red
    // point set.
    void SetCubeBuffState(int index, bool state);
    bool CanAllActive() const { return Info->CanAllActive; }
    void ActiveAll() { Info->CanAllActive = false; }

private:
    void OnOfflineBack(const EvtParam& param);
    void SetRedPoint(int index, bool idle);
    bool listening_ = false;
};
