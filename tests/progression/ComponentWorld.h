#pragma once
// TestWorld with the built configuration document in the data hub (restored before each test, so
// a test may change tables), a fresh red-point tree, a player record whose equipment tutorial is
// over, and a recorder for game events.
#include "TestWorld.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "progression/RedPointTree.h"

#include <any>
#include <string>
#include <vector>

class ComponentWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        static const GameConfigurations loaded = [] {
            EXPECT_TRUE(DataContral::LoadGameConfigurations("", nullptr)) << DataContral::LoadError();
            return DataContral::ExcleData();
        }();
        DataContral::m_data = loaded;
        RedPointTree::Reset();
        DataContral::playerData = std::make_shared<PlayerInfo>();
        DataContral::playerData->ShowEquipTutorial = false;
    }
    void TearDown() override {
        DataContral::playerData.reset();
        DataContral::Game.reset();
        TestWorld::TearDown();
    }

    // Records every raise of evt as "<name>" or "<name> <first int argument>".
    void Record(Events evt, const std::string& name) {
        EvtDispatcher::AddListener(evt, EvtCallback::Keyed(this, static_cast<int>(evt), [this, name](const EvtParam& p) {
            const int* first = p.empty() ? nullptr : std::any_cast<int>(&p[0]);
            raised.push_back(first ? name + " " + std::to_string(*first) : name);
        }));
    }

    std::vector<std::string> raised;
};
