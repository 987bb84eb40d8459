/*
 * Plays the screens around a fight on the real battle scene: the revival offer, the level result,
 * the gear assembly and the fight panel with its power bar and speed-up. Tests describe a level
 * with UseAreas, start it, then call the button callbacks or push pointer events and let frames
 * run. Time is counted at 60 frames a second. The setting ads.mode decides how a requested video
 * ends: with "ready" it grants its reward, with "never" it does not. Coins spent in the assembly
 * belong to the fight panel, while rewards go to the wallet of the world model.
 */
#include "battle/BattleWorld.h"
#include "board/GearControl.h"
#include "core/Const.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/UIParticles.h"
#include "progression/PlayerModel.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/ADVideoPanel.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/CompletePanel.h"
#include "ui/panels/DeathPanel.h"
#include "ui/panels/FightPanel.h"
#include "ui/widgets/LevelProgress.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// The accessors look their object up on every call instead of keeping it, because tests start
// levels and load scenes that bring new panels.
class FightScreensTest : public BattleWorld {
protected:
    WorldModel& World() const { return DataContral::CurrentWorld(); }
    FightPanel& Fight() const { return *FightPanel::Current(); }
    AssemblePanel& Assembly() const { return *UIRoot::Inst->Get<AssemblePanel>(); }
    float Wallet(CurrencyType type) const { return World().GetCurrency(type); }
};

// Each case runs a fresh panel for three seconds, acts, then waits past the end of the countdown.
// The time scale is 0 throughout, so a countdown on game time would stay at 10 and the panel would
// never answer by itself.
TEST_F(FightScreensTest, TheRevivalOfferAnswersOnceAfterItsRealTimeCountdown) {
    struct Case {
        const char* action; // what the player does after three seconds
        const char* mode;   // the video service
        bool revived;
    };
    const Case cases[] = {
        {"nothing", "ready", false}, {"close", "ready", false}, {"video", "ready", true}, {"video", "never", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.mode);
        gc::Settings::Set("ads.mode", c.mode);
        gc::Time::SetTimeScale(0); // the battle froze the game
        std::vector<bool> answers;
        DeathPanel* panel = UIRoot::Inst->Add<DeathPanel>();
        panel->Init([&answers](bool t) { answers.push_back(t); });
        std::vector<int> shown{panel->Shown()};
        // Sixty frames are one second, so the number drops by one a turn: 10, 9, 8, 7.
        for (int s = 0; s < 3; ++s) {
            Frames(60);
            shown.push_back(panel->Shown());
        }
        EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7}));
        if (std::string(c.action) == "close") panel->CloseBtnCB();
        if (std::string(c.action) == "video") panel->FreePowerBtnCB();
        // Seven seconds are left, and the extra half second takes the panel past zero. Comparing
        // the whole list catches a second answer from a countdown that goes on after a button was
        // used.
        Frames(7 * 60 + 30);
        EXPECT_EQ(answers, std::vector<bool>{c.revived});
        EXPECT_FALSE(UIRoot::Inst->Get<DeathPanel>());
    }
}

// The reward comes from the last building passed: 200 coins raised by the 0.5 bonus make 300,
// while the 5 diamonds are not raised. A watched video doubles both to 600 and 10. With no
// building passed nothing is paid, and a video that fails pays nothing and leaves the panel open
// for another choice.
TEST_F(FightScreensTest, TheResultPaysTheLastBuildingReachedOnceOrTwiceForAVideo) {
    struct Case {
        int reached;     // buildings passed when the level ended
        const char* tap; // "get", "double", or "double" with no video
        const char* mode;
        float coins, diamonds; // credited
        bool stays;            // the panel is still open afterwards
    };
    const Case cases[] = {
        {0, "get", "ready", 0, 0, false},        {1, "get", "ready", 300, 5, false},
        {1, "double", "ready", 600, 10, false},  {1, "double", "never", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reached) + " " + c.tap + " " + c.mode);
        AreaData first = Area(500, 0);
        first.CoinReward = 200;
        first.DiamondReward = 5;
        UseAreas({first, Area(500, 0)});
        StartLevel();
        // The bonus has to be in place before the panel is added, because the panel's coin text
        // already includes it.
        DataContral::EvolveSystem().AttributeValues[AttributeType::CompleReward_Scale] = 0.5f;
        gc::Settings::Set("ads.mode", c.mode);
        Game().HouseIndex = c.reached;
        // The wallet keeps what earlier cases paid in, so the checks compare against these
        // balances and not against fixed sums.
        const float coins = Wallet(CurrencyType::Coin), diamonds = Wallet(CurrencyType::Diamond);
        CompletePanel* panel = UIRoot::Inst->Add<CompletePanel>();
        EXPECT_EQ(panel->CoinNumTmp->GetText(), c.reached ? "300" : "0");
        if (c.reached) {
            EXPECT_EQ(World().FreeCoinNum(), 180);
        }
        if (std::string(c.tap) == "get") panel->GetBtnCB();
        else panel->ADButtonBtnCB();
        Frames(110); // the reward lands (flying to the workshop's bar when it shows), then the return
        EXPECT_FLOAT_EQ(Wallet(CurrencyType::Coin), coins + c.coins);
        EXPECT_FLOAT_EQ(Wallet(CurrencyType::Diamond), diamonds + c.diamonds);
        EXPECT_EQ(UIRoot::Inst->Get<CompletePanel>() != nullptr, c.stays);
        if (!c.stays) {
            EXPECT_EQ(gc::Engine::Inst().Scenes().ActiveScene().Name(), "ReadyScene");
        }
        // The case without a video leaves the panel open; closing it here keeps it out of whatever
        // follows.
        UIRoot::Inst->Close<CompletePanel>();
    }
}

// The first three areas have no building, so take-all is offered. The test first follows the
// refresh price against the balance, then the two take-all uses, then the free coins.
TEST_F(FightScreensTest, TheAssemblyRefreshesForRisingCoinsAndTakesAllTwice) {
    UseAreas({Area(0, 0), Area(0, 0), Area(0, 0), Area(500, 0)});
    DataContral::playerData->ShowNewTutorial = false; // no scripted offers
    StartLevel();
    // SetCoin adds a difference to the balance, so this brings it to exactly 10. The first refresh
    // costs 5, leaving 5 coins and a next price of 6.
    Fight().SetCoin(10 - Fight().Coin);
    AssemblePanel& panel = Assembly();
    EXPECT_EQ(panel.GetCurrentSortLayer(), Fight().GetCurrentSortLayer() - 1);
    panel.RefreshBtnCB();
    EXPECT_EQ(Fight().Coin, 5);
    EXPECT_EQ(panel.RefreshNumTmp->GetText(), "6");
    // Adding 0 leaves the 5 coins as they are but makes the price text take its colour again. 5 is
    // less than 6, so the green part is 0.
    Fight().SetCoin(0); // the colour follows the balance only when it changes
    EXPECT_EQ(panel.RefreshNumTmp->GetColor().g, 0);
    panel.RefreshBtnCB(); // 5 < 6: refused with a message
    EXPECT_EQ(Fight().Coin, 5);
    EXPECT_TRUE(UIRoot::Inst->Get<TipPanel>());
    // The balance is now 1005, so the ten refreshes are not held back by a lack of coins and the
    // price gets to kRefreshMax.
    Fight().SetCoin(1000);
    for (int i = 0; i < 10; ++i) panel.RefreshBtnCB();
    EXPECT_EQ(panel.GearRefreshCoin, AssemblePanel::kRefreshMax);

    // Take-all: two uses a level, none for a video not watched.
    const auto allShown = [&] { return panel.AllBtn->node()->ActiveSelf(); };
    EXPECT_TRUE(allShown());
    gc::Settings::Set("ads.mode", "never");
    panel.AllBtnCB();
    Frames(15);
    EXPECT_EQ(Game().AllGetNum, 2);
    gc::Settings::Set("ads.mode", "ready");
    // The failed video above used nothing up, so both uses are still there. The ready seats are
    // refreshed before each one, and after the second the button disappears.
    for (int use = 0; use < 2; ++use) {
        GearControl::Inst->RefreshReadySeat();
        panel.AllBtnCB();
        Frames(15);
    }
    EXPECT_EQ(Game().AllGetNum, 0);
    EXPECT_FALSE(allShown());

    // Free coins, any number of times.
    const int before = Fight().Coin;
    panel.FreeCoinBtnCB();
    Frames(15);
    panel.FreeCoinBtnCB();
    Frames(15);
    EXPECT_EQ(Fight().Coin, before + 2 * Const::FreeCoinNum);
}

// Areas 1 and 3 have buildings, and only these get an icon. With four areas their places are 440 *
// 2 / 4 - 221 = -1 and 440 * 4 / 4 - 221 = 219.
TEST_F(FightScreensTest, AnAreaWithABuildingHidesTakeAllAndTheProgressMarksItsBuildings) {
    UseAreas({Area(0, 0), Area(500, 0), Area(0, 0), Area(500, 0)});
    StartLevel();
    // The first area is open: take-all shows; the icons sit at 440 (k + 1) / 4 - 221.
    EXPECT_TRUE(Assembly().AllBtn->node()->ActiveSelf());
    std::vector<float> xs;
    for (const auto& icon : Fight().HouseList) xs.push_back(icon->LocalPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{-1, 219}));
    // The fight is moved to the second area by hand, without playing the first: the index and the
    // data of the current building are changed together so that they describe the same area.
    Game().HouseIndex = 1;
    Game().CurrentHouse->Data = DataContral::CurrentLevelModel().Area[1];
    Assembly().RefreshAllBtn();
    EXPECT_FALSE(Assembly().AllBtn->node()->ActiveSelf());
    Fight().RefreshLevel();
    // The index counts from 0 and the text from 1, so index 1 of four areas reads "2 / 4".
    EXPECT_EQ(Fight().NodeInfoTmp->GetText(), "2 / 4");
    const int kills = Fight().KillNum;
    Fight().AddKillNum(-1);
    EXPECT_EQ(Fight().KillNumTmp->GetText(), std::to_string(kills - 1));
}

TEST_F(FightScreensTest, TheProgressIconsOfALongLevelShrinkToStayApart) {
    UseAreas(std::vector<AreaData>(4, Area(500, 0)));
    StartLevel();
    EXPECT_EQ(Fight().HouseList.at(0)->LocalScale().x, 1); // a short level keeps full-size icons
    // InitLevel is called directly with growing area counts. With the spacing used above, four
    // areas leave 110 units for an icon, ten leave 44 and sixteen only 27.5.
    for (const std::size_t areas : {std::size_t{4}, std::size_t{10}, std::size_t{16}}) {
        SCOPED_TRACE(areas);
        const auto icons = LevelProgress::InitLevel(Fight().Group_IconTra.Get(), nullptr,
                                                    std::vector<AreaData>(areas, Area(500, 0)));
        ASSERT_EQ(icons.size(), areas);
        for (std::size_t k = 0; k + 1 < icons.size(); ++k) {
            // Half the width as drawn, scale included. The right edge of each icon must stay left
            // of the left edge of the next.
            const float half = icons[k]->Get<gc::RectTransform>()->SizeDelta().x * icons[k]->LocalScale().x / 2;
            EXPECT_LT(icons[k]->LocalPosition().x + half, icons[k + 1]->LocalPosition().x - half) << k;
        }
    }
}

// Follows the power bar through a whole fight: the starting value, the pause while the board is
// edited, draining and refilling, then the free-power time. Holding spends about 100 a second, so
// 500 lasts 5 seconds.
TEST_F(FightScreensTest, HoldingDrainsThePowerBarAndFreePowerKeepsItFull) {
    UseAreas({Area(500, 0)});
    DataContral::playerData->ShowNewTutorial = false;
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("MainScene"));
    // LoadScene only requests the scene; applying the request here makes it current at once, so
    // the starting values can be read after a single frame.
    scenes.ApplyPendingLoad();
    Frames(1);
    EXPECT_EQ(Fight().Coin, FightPanel::kStartCoin); // a new fight: 22 coins and half the power
    EXPECT_NEAR(Fight().PowerValue, 500, 1);
    ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Assembly; }, 400));
    const float edited = Fight().PowerValue;
    Frames(60); // the board is edited: no refill
    EXPECT_FLOAT_EQ(Fight().PowerValue, edited);
    StartFight();
    Fight().PowerValue = 500;
    Fight().OnAccelerateBtnDown();
    Frames(10); // sparks fly from the end of the bar while the power is spent
    ASSERT_TRUE(Fight().PowerEffect);
    EXPECT_TRUE(Fight().PowerEffect->IsEmitting());
    EXPECT_FALSE(Fight().PowerEffect->Particles().empty());
    // The 10 frames above are already part of the 5 seconds, so about 290 more are needed; 320
    // leaves some room. The hold must end without a call to release it.
    EXPECT_TRUE(RunUntil([this] { return !Fight().IsAccelerateBtnDown; }, 320)); // 5 s lets go by itself
    EXPECT_FLOAT_EQ(Fight().PowerValue, 0);
    EXPECT_FALSE(Fight().PowerEffect->IsEmitting());
    Frames(60); // refills by 16.6 a second
    EXPECT_NEAR(Fight().PowerValue, 16.6f, 0.5f);

    Fight().PowerBtnCB(); // the free-power video
    Frames(13);
    EXPECT_NEAR(Fight().PowerTime, FightPanel::kFreePowerSeconds, 0.1f);
    ASSERT_TRUE(Fight().PowerFireEffect);
    EXPECT_TRUE(Fight().PowerFireEffect->IsEmitting()); // blue flames along the bar
    Fight().OnAccelerateBtnDown();
    // Twenty seconds of holding would empty even a full bar at the normal rate, so a bar still
    // full shows that nothing is spent.
    Frames(20 * 60);
    EXPECT_TRUE(Fight().IsAccelerateBtnDown);
    EXPECT_FALSE(Fight().PowerEffect->IsEmitting()); // free power costs nothing: no sparks
    EXPECT_FLOAT_EQ(Fight().PowerValue, Const::MaxPower);
    Fight().OnOnAccelerateBtnUp();
    GearControl::Inst->SetEditState(true); // editing stops the free-power time
    // Less than 20 seconds of free power should be left by now, so if editing did not stop the
    // clock it would run out here. More than 9 must remain.
    Frames(20 * 60);
    EXPECT_GT(Fight().PowerTime, 9);
    GearControl::Inst->SetEditState(false);
    // The rest runs out within 11 seconds once editing ends. The bar stays full, and the button
    // for the video is offered again.
    EXPECT_TRUE(RunUntil([this] { return Fight().PowerTime <= 0; }, 11 * 60));
    EXPECT_FLOAT_EQ(Fight().PowerValue, Const::MaxPower);
    EXPECT_TRUE(Fight().PowerBtn->node()->ActiveSelf());
    EXPECT_FALSE(Fight().PowerFireEffect->IsEmitting());
}

TEST_F(FightScreensTest, ATouchHoldsTheAccelerateButtonUntilItLiftsOrTheAssemblyOpens) {
    UseAreas({Area(500, 0), Area(500, 0)});
    StartLevel();
    StartFight();
    // A real touch: the panel's widgets are on the interface layer its ray caster sees.
    const gc::Vec2 at = Fight().AccelerateBtn->node()->Get<gc::RectTransform>()->ScreenCenter();
    const float power = Fight().PowerValue;
    // The event goes through the input queue and the ray caster instead of calling
    // OnAccelerateBtnDown, so this also covers the button's place and layer.
    gc::Input::Push({gc::PointerEvent::Type::Down, at});
    Frames(30);
    EXPECT_TRUE(Fight().IsAccelerateBtnDown);
    EXPECT_NEAR(Fight().PowerValue, power - 50, 2); // half a second of holding
    // The finger lifts 300 units to the right of the button's centre, and the hold must still end;
    // otherwise power would go on draining with nothing pressed.
    gc::Input::Push({gc::PointerEvent::Type::Up, at + gc::Vec2{300, 0}}); // lifted off the button
    Frames(1);
    EXPECT_FALSE(Fight().IsAccelerateBtnDown);
    // Held when the building falls: the assembly lets go of it.
    Fight().OnAccelerateBtnDown();
    // Damage equal to the full health brings the building down in one blow while the button is
    // still held, and no release event follows.
    House().Damage(House().FullHP());
    Frames(5);
    EXPECT_FALSE(Fight().IsAccelerateBtnDown);
}

TEST_F(FightScreensTest, TheAccelerationVideoSpeedsTheGameUntilItsTimeRunsOut) {
    UseAreas({Area(500, 0)});
    StartLevel();
    // A video that does not play must leave both the remaining time and the time scale untouched.
    gc::Settings::Set("ads.mode", "never");
    Fight().AccelerateBuffBtnCB();
    Frames(15);
    EXPECT_FLOAT_EQ(World().AccelerateTime(), 0);
    EXPECT_FLOAT_EQ(gc::Time::timeScale(), 1);
    gc::Settings::Set("ads.mode", "ready");
    Fight().AccelerateBuffBtnCB();
    Frames(15);
    EXPECT_FLOAT_EQ(gc::Time::timeScale(), Const::AccelerateScale);
    EXPECT_FALSE(Fight().AccelerateBuffBtn->node()->ActiveSelf());
    // The remaining time is cut to half a second so that 30 frames are enough to see it end. The
    // time scale must then return to 1 and the button come back.
    World().SetAccelerateTime(0.5f); // runs while the board is edited, on game time
    Frames(30);
    EXPECT_FLOAT_EQ(World().AccelerateTime(), 0);
    EXPECT_FLOAT_EQ(gc::Time::timeScale(), 1);
    EXPECT_TRUE(Fight().AccelerateBuffBtn->node()->ActiveSelf());
}

} // namespace
