#pragma once
// TestWorld with the game's saves in a fresh folder, a wall clock the test moves by hand, and the
// data hub emptied before and after each test.
#include "FakeClock.h"
#include "TempDir.h"
#include "TestWorld.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/save/PlayerInfo.h"
#include "platform/Paths.h"

#include <nlohmann/json.hpp>

class SaveWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(gc::Paths::SetUserDataDir(dir.Path()));
        ResetData();
    }
    void TearDown() override {
        TestWorld::TearDown();
        ResetData();
    }
    // As if the program ended: the hub forgets its records and closes the store.
    static void ResetData() {
        DataContral::CloseStore();
        DataContral::Game.reset();
        DataContral::gameData.reset();
        DataContral::Player.reset();
        DataContral::playerData.reset();
        DataContral::LoadWarnings.clear();
        for (ClockHook* hook : {&GameSupport::OnUpdate, &GameSupport::OnLaterUpdate, &GameSupport::OnFreeUpdate,
                                &GameSupport::OnFixedUpdate})
            hook->Clear();
    }
    // A player past every guided sequence, for tests that are not about them (the new player's
    // workshop would otherwise send them straight into the first fight).
    static void ClearTutorialFlags() {
        for (bool PlayerInfo::*flag : {&PlayerInfo::ShowNewTutorial, &PlayerInfo::ShowWeaponTutorial,
                                       &PlayerInfo::ShowCarTutorial, &PlayerInfo::ShowFlyTutorial})
            DataContral::playerData.get()->*flag = false;
    }
    // The record as it is stored now (null when it is not).
    static nlohmann::json Stored(const std::string& key) {
        const auto loaded = DataContral::Store().Load(key);
        return loaded.text ? nlohmann::json::parse(*loaded.text) : nlohmann::json();
    }

    TempDir dir;
    FakeClock clock;
};
