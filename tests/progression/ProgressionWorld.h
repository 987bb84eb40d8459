#pragma once
// TestWorld with the real configuration document and a fresh player model over a record the
// test chooses; the buff manager, the red points and the day flags start empty. Recorded events
// read as "OnAttributeRefresh 102".
#include "TestWorld.h"
#include "core/BuffMgr.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "progression/PlayerModel.h"
#include "progression/RedPointTree.h"

#include <memory>
#include <string>
#include <vector>

class ProgressionWorld : public TestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the player model (as the boot does, late init included) over info.
    PlayerModel& NewPlayer(std::shared_ptr<PlayerInfo> info = std::make_shared<PlayerInfo>());
    // A player record read from saved text by the load rules.
    static std::shared_ptr<PlayerInfo> Saved(const std::string& json);
    WorldModel& World() { return DataContral::CurrentWorld(); }
    EvolveModel& Evolve() { return DataContral::EvolveSystem(); }
    // This start is the first of a calendar day.
    static void NewDay();

    // Records every later trigger of evt with its first payload value.
    void Record(Events evt);
    std::vector<std::string> events;

    // The configuration the models read; tests change rows before NewPlayer.
    static GameConfigurations& Tables() { return DataContral::ExcleData(); }
};
