/*
 * Runs three cubes as timed buffs that raise attributes while they last. The remaining time lives
 * in the saved record, while BuffMgr decides whether a cube counts as running, and the two are
 * tied by index and buff name. Init sets up the cubes and subscribes to the offline event, whose
 * handler takes the absence off the stored times and restores buffs. When a cube's state changes,
 * SetCubeBuffState passes the change on to the evolve model and the red point.
 */
#include "progression/MagicCubeModel.h"

#include "core/BuffMgr.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "progression/CubeBuff.h"
#include "progression/RedPointNames.h"
#include "progression/RedPointTree.h"
#include "progression/WorldModel.h"

#include <algorithm>
#include <any>

MagicCubeModel::~MagicCubeModel() {
    // The same owner and key as at registration identify the listener, so no function is needed.
    if (listening_) EvtDispatcher::RemoveListener(Events::OnOfflineBack, EvtCallback::Keyed(this, 0, nullptr));
}

void MagicCubeModel::Init(MagicCubeInfo& info, WorldModel* world) {
    Info = &info;
    World = world;
    Cube1.InitData(2001, info.Cube1, AttributeType::GearAttack_Scale, 1);
    Cube2.InitData(2002, info.Cube2, AttributeType::CarHP_Scale, 2);
    Cube3.InitData(2003, info.Cube3, AttributeType::CompleReward_Scale, 3);
    Items = {&Cube1, &Cube2, &Cube3};
    AttributeTypes.clear();
    for (const MagicCubeItemModel* cube : Items) AttributeTypes[cube->attributeType] = 0;
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) SetRedPoint(i, GetTime(i) == 0);
    // A new day only sets the flag here; on other days the saved value stands.
    if (DataContral::Game && DataContral::Game->IsNewDay()) Info->CanAllActive = true;
    if (!listening_) {
        listening_ = true;
        EvtDispatcher::AddListener(Events::OnOfflineBack,
                                   EvtCallback::Keyed(this, 0, [this](const EvtParam& p) { OnOfflineBack(p); }));
    }
}

std::string MagicCubeModel::BuffName(int index) { return "CubeBuff" + std::to_string(index + 1); }

float MagicCubeModel::GetAttribute(AttributeType type) const {
    if (!AttributeTypes.contains(type)) return 0;
    float sum = 0;
    for (int i = 0; i < static_cast<int>(Items.size()); ++i)
        if (Items[i]->attributeType == type && BuffMgr::Inst().IsBuffRuning(BuffName(i))) sum += Items[i]->Value();
    return sum;
}

float MagicCubeModel::GetTime(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < Info->CubeTime.size() ? Info->CubeTime[index] : 0.0f;
}

void MagicCubeModel::SetTime(int index, float time) {
    if (index < 0 || index >= static_cast<int>(Items.size())) return;
    if (static_cast<std::size_t>(index) >= Info->CubeTime.size()) Info->CubeTime.resize(index + 1, 0.0f);
    Info->CubeTime[index] = time;
}

void MagicCubeModel::SetCubeBuffState(int index, bool state) {
    if (index < 0 || index >= static_cast<int>(Items.size())) return;
    // The refresh reads BuffMgr rather than state, so the buff must already be started or ended
    // there before this call.
    if (World && World->EvolveSystem) World->EvolveSystem->RefreshAttributeValue(Items[index]->attributeType);
    SetRedPoint(index, !state);
}

void MagicCubeModel::SetRedPoint(int index, bool idle) {
    const int path[] = {index};
    RedPointTree::Inst().SetRedPointCnt(SceneExtension::NewNodeName(RedPointNames::MagicCube, path), idle ? 1 : 0);
}

void MagicCubeModel::OnOfflineBack(const EvtParam& param) {
    // The pointer form of any_cast gives null for a value that is not a float, so such an event is
    // ignored rather than throwing.
    const float* away = param.empty() ? nullptr : std::any_cast<float>(&param[0]);
    if (!away || !(*away > 0)) return; // no absence (or a clock set back) leaves the cubes as they are
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        // With 250 left, an absence of 100 leaves 150; with 80 left the time ends at 0 and no buff
        // is restored.
        const float left = std::max(GetTime(i) - *away, 0.0f);
        SetTime(i, left);
        if (left <= 0) continue;
        if (BuffMgr::Inst().IsBuffRuning(BuffName(i))) {
            // A running buff loses the same absence, to keep it level with the stored time.
            BuffMgr::Inst().LessBuffTime(BuffName(i), *away);
        } else {
            BuffMgr::Inst().AddBuff(std::make_shared<CubeBuff>(BuffName(i), left, i));
        }
    }
}
