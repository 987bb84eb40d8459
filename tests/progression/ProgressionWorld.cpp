/*
 * Puts the process-wide tables, player, game, buffs and red points into a known state around each
 * test, builds player models and turns triggered events into short texts. The configuration is
 * loaded once and copied into place by SetUp, so tests may edit it freely. Record has to be called
 * before the action it should catch, because it works by adding a listener.
 */
#include "progression/ProgressionWorld.h"

#include "core/GameModel.h"

#include <any>

namespace {

const char* EventName(Events evt) {
    switch (evt) {
    case Events::OnCurrencyChange: return "OnCurrencyChange";
    case Events::OnAttributeRefresh: return "OnAttributeRefresh";
    case Events::OnStudyItemRefresh: return "OnStudyItemRefresh";
    case Events::OnMainItemUp: return "OnMainItemUp";
    case Events::OnMainItemAdvanced: return "OnMainItemAdvanced";
    case Events::OnFightGearChange: return "OnFightGearChange";
    case Events::OnLaterInit: return "OnLaterInit";
    // Events without a case share this text, so add a case before a test compares another event by
    // name.
    default: return "event";
    }
}

std::string PayloadText(const EvtParam& p) {
    if (p.empty()) return "";
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types
    // can be tried in turn. An enum is not held as an int and needs its own branch.
    if (auto v = std::any_cast<int>(&p[0])) return " " + std::to_string(*v);
    if (auto v = std::any_cast<AttributeType>(&p[0])) return " " + std::to_string(static_cast<int>(*v));
    if (auto v = std::any_cast<CurrencyType>(&p[0])) return " " + std::to_string(static_cast<int>(*v));
    return " ?";
}

// The real document, read once.
const GameConfigurations& RealTables() {
    // The lambda returns by value, so this is a separate copy that edits to the live tables can't
    // reach.
    static const GameConfigurations tables = [] {
        EXPECT_TRUE(DataContral::LoadGameConfigurations("", nullptr)) << DataContral::LoadError();
        return DataContral::ExcleData();
    }();
    return tables;
}

} // namespace

void ProgressionWorld::SetUp() {
    TestWorld::SetUp();
    DataContral::m_data = RealTables();
    DataContral::Game.reset();
    DataContral::Player.reset();
    RedPointTree::Reset();
    BuffMgr::Inst().allbuffs.clear();
    BuffMgr::Inst().Init();
}

void ProgressionWorld::TearDown() {
    BuffMgr::Inst().allbuffs.clear();
    DataContral::Player.reset();
    DataContral::Game.reset();
    RedPointTree::Reset();
    TestWorld::TearDown();
}

PlayerModel& ProgressionWorld::NewPlayer(std::shared_ptr<PlayerInfo> info) {
    // Drops the previous model first; a plain assignment would build the new one while the old one
    // still existed.
    DataContral::Player.reset();
    DataContral::Player = std::make_shared<PlayerModel>(std::move(info));
    // Late init runs once DataContral::Player is set, so code that looks up the current player
    // there finds the new model.
    DataContral::Player->LaterInit();
    return *DataContral::Player;
}

std::shared_ptr<PlayerInfo> ProgressionWorld::Saved(const std::string& json) {
    auto info = std::make_shared<PlayerInfo>();
    std::string error;
    EXPECT_TRUE(DataContral::ParseRecord(json, *info, PlayerInfo::SaveKey, &error)) << error;
    return info;
}

void ProgressionWorld::NewDay() {
    DataContral::Game = std::make_unique<GameModel>(std::make_shared<GameInfo>());
    DataContral::Game->isNewDay = true;
}

void ProgressionWorld::Record(Events evt) {
    EvtDispatcher::AddListener(evt, EvtCallback::Keyed(this, static_cast<int>(evt), [this, evt](const EvtParam& p) {
                                   events.push_back(EventName(evt) + PayloadText(p));
                               }));
}
