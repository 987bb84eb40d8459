/*
 * Builds the running workshop that the tests in this folder act on, and gives them shorthand for
 * reading and driving it. SetUp loads the player data first, then creates the support objects, the
 * interface root and the pools, and opens the main panel last, since it works on top of them. The
 * helpers look nodes up by path from the interface root and read balances from the current world,
 * so they are usable once SetUp has finished.
 */
#include "WorkshopWorld.h"

#include "core/BuffMgr.h"
#include "core/GameSupport.h"
#include "platform/Button.h"
#include "platform/Resources.h"
#include "progression/PlayerModel.h"
#include "services/SDKManager.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"

#include <algorithm>

void WorkshopWorld::SetUp() {
    SaveWorld::SetUp();
    ASSERT_TRUE(DataContral::LoadData([] {})) << DataContral::LoadError();
    // Past the first fights and the car's sequence; the fight-gear button stays locked until
    // its sequence.
    DataContral::playerData->ShowNewTutorial = false;
    DataContral::playerData->ShowCarTutorial = false;
    gc::Node::Create("GameSupport")->Add<GameSupport>()->Init();
    gc::Node::Create("UIRoot")->Add<UIRoot>();
    gc::Node::Create("SDKManager")->Add<SDKManager>()->Init();
    ASSERT_TRUE(gc::Resources::Instantiate("Pool/Pool_OBJ"));
    ASSERT_TRUE(gc::Resources::Instantiate("Pool/Pool_Effect"));
    // A frame passes before the panel is added, so the objects just created get their first
    // update.
    Frames(1);
    UIRoot::Inst->Add<MainPanel>();
    Frames(1);
}

void WorkshopWorld::TearDown() {
    BuffMgr::Inst().StopAllBuff();
    DataContral::IsDebug = false;
    // The player is released after the base teardown, so anything that still reads it while
    // shutting down finds it.
    SaveWorld::TearDown();
    DataContral::Player.reset();
}

MainPanel& WorkshopWorld::Main() const { return *UIRoot::Inst->Get<MainPanel>(); }

float WorkshopWorld::Coins() const { return DataContral::CurrentWorld().GetCurrency(CurrencyType::Coin); }

float WorkshopWorld::Diamonds() const { return DataContral::CurrentWorld().GetCurrency(CurrencyType::Diamond); }

// SetCurrency adds an amount instead of setting one, so the difference is passed: with 100 coins
// held, a target of 30 adds -70.
void WorkshopWorld::SetWallet(float coins, float diamonds) const {
    WorldModel& world = DataContral::CurrentWorld();
    world.SetCurrency(CurrencyType::Coin, coins - Coins());
    world.SetCurrency(CurrencyType::Diamond, diamonds - Diamonds());
}

bool WorkshopWorld::IsOpen(const std::string& panel) const {
    const auto names = UIRoot::Inst->PanelNames();
    return std::find(names.begin(), names.end(), panel) != names.end();
}

bool WorkshopWorld::Active(const std::string& path) {
    const gc::Node* n = UIRoot::Inst->node()->Find(path);
    return n && n->ActiveInHierarchy();
}

std::string WorkshopWorld::Tip() const {
    const TipPanel* tip = UIRoot::Inst->Get<TipPanel>();
    return tip ? tip->Message() : std::string();
}

// Presses the button directly, without a hit test, so a panel lying over it does not block the
// click. A failed assertion leaves this helper but not the calling test.
void WorkshopWorld::Click(const std::string& path) {
    gc::Node* n = UIRoot::Inst->node()->Find(path);
    ASSERT_TRUE(n) << path;
    auto* button = n->Get<gc::Button>();
    ASSERT_TRUE(button) << path;
    ASSERT_TRUE(n->ActiveInHierarchy()) << path << " is hidden";
    button->Click();
    Frames(1);
}
