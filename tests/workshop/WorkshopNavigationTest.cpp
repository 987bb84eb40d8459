/*
 * Checks how a player moves around the workshop: page switches through the fade, locked buttons,
 * level arrows, chests, shop tabs, the quest banner and the street behind the level page. Most
 * steps go through the bottom bar or a button, then let a measured number of frames pass, because
 * fades, flying coins and announcements finish later than the click. Waits add up within a test,
 * so changing one shifts the moment of the checks after it. Expected times sit a few frames to
 * either side of the event they bracket.
 */
#include "WorkshopWorld.h"

#include "board/ReadyScene.h"
#include "fx/Pool_OBJ.h"
#include "platform/RigidBody2D.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/TipPanel.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/GearPanel.h"
#include "ui/panels/LevelPanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/ShopPanel.h"
#include "ui/panels/StudyPanel.h"
#include "ui/panels/WeaponPanel.h"
#include "ui/widgets/RewardBox.h"

#include <functional>

namespace {

const std::string kBtns = "MainPanel/Root/BottomRoot/Btns/";

// The bottom bar shows its selection by size: the chosen button is 256 wide and the others checked
// here are 206.
float Width(const std::string& button) {
    return UIRoot::Inst->node()->Find(kBtns + button)->Get<gc::RectTransform>()->SizeDelta().x;
}

// Icons flying into the currency bar now.
int FlyingIcons() {
    // Inactive children are skipped, so an icon that has been switched off no longer counts as
    // flying.
    int n = 0;
    const gc::Node* bar = UIRoot::Inst->node()->Find("MainPanel/Currency");
    for (std::size_t i = 0; i < bar->ChildCount(); ++i)
        if (bar->Child(i)->Name() == "CurrencyIcon" && bar->Child(i)->ActiveSelf()) ++n;
    return n;
}

} // namespace

class WorkshopNavigationTest : public WorkshopWorld {};

TEST_F(WorkshopNavigationTest, OpensOnTheLevelSelectorAndSwitchesPagesThroughAFade) {
    Frames(20);
    EXPECT_TRUE(IsOpen("LevelPanel"));
    EXPECT_FLOAT_EQ(Width("Level"), 256);
    EXPECT_FLOAT_EQ(Width("WorkShop"), 206);
    EXPECT_TRUE(Active(kBtns + "Level/Show"));

    // The page already shown: nothing changes, no fade.
    Click(kBtns + "Level");
    Frames(30);
    EXPECT_FLOAT_EQ(UIRoot::Inst->MaskImg->GetColor().a, 0);
    EXPECT_TRUE(IsOpen("LevelPanel"));

    Click(kBtns + "WorkShop");
    EXPECT_TRUE(Active(kBtns + "WorkShop/Show"));
    EXPECT_FALSE(Active(kBtns + "Level/Show"));
    // The button marks move at once while the page waits for the dark. At 0.1 s the mask is
    // already visible over the old page, by 0.25 s the pages and widths have swapped, and by 0.55
    // s the mask is clear again.
    Seconds(0.1f);
    EXPECT_TRUE(IsOpen("LevelPanel")) << "the old page stays until the screen is dark";
    EXPECT_GT(UIRoot::Inst->MaskImg->GetColor().a, 0.2f);
    Seconds(0.15f);
    EXPECT_FALSE(IsOpen("LevelPanel"));
    EXPECT_TRUE(IsOpen("WeaponPanel"));
    EXPECT_FLOAT_EQ(Width("WorkShop"), 256);
    EXPECT_FLOAT_EQ(Width("Level"), 206);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(UIRoot::Inst->MaskImg->GetColor().a, 0);
    // The page lies between the main panel and its bars.
    EXPECT_EQ(UIRoot::Inst->Get<WeaponPanel>()->GetCurrentSortLayer(), Main().GetCurrentSortLayer() + 1);
}

TEST_F(WorkshopNavigationTest, ThePagesKeepClearOfTheTopButtonsAndTheCurrencyBar) {
    // A missing node is reported and yields an empty rectangle. EXPECT is needed here because a
    // fatal assertion cannot be used in a function that returns a value.
    const auto bounds = [](const std::string& path) {
        const gc::Node* n = UIRoot::Inst->node()->Find(path);
        EXPECT_TRUE(n) << path;
        return n ? n->Get<gc::RectTransform>()->Layout().ScreenBounds() : gc::ClipRect{};
    };
    // Two boxes are apart when their intersection has no width or no height, so boxes that share
    // just an edge pass.
    const auto apart = [&](const std::string& a, const std::string& b) {
        const gc::ClipRect common = bounds(a).Intersect(bounds(b));
        EXPECT_TRUE(common.min.x == common.max.x || common.min.y == common.max.y) << a << " meets " << b;
    };
    struct Page {
        std::function<void()> open;
        const char* frame; // the page's topmost box
    };
    const Page pages[] = {
        {[this] { Main().Bottom->BtnClick<WeaponPanel>(); }, "WeaponPanel/Root/Upgrade"},
        {[this] { Main().Bottom->BtnClick<StudyPanel>(); }, "StudyPanel/Root/Scroll View"},
    };
    for (const Page& page : pages) {
        // Names the page in failures raised inside the helper lambdas, which run once per button.
        SCOPED_TRACE(page.frame);
        page.open();
        Seconds(0.6f);
        for (const char* button : {"Shop", "Sign", "Setting"}) apart(page.frame, std::string("MainPanel/Root/Top/") + button);
    }
    // The fight-gear page covers the top buttons; its close button stays off the currency bar.
    Main().Bottom->BtnClick<GearPanel>();
    Seconds(0.6f);
    // Each counter is a separate box in the currency bar, so the close button is compared with
    // both.
    for (const char* counter : {"Back1", "Back2"}) apart("GearPanel/Root/Close", std::string("MainPanel/Currency/") + counter);
    apart("GearPanel/Root/Close", "GearPanel/Root/Top/Topbar/Bg_Oblique");
}

TEST_F(WorkshopNavigationTest, ThePlayerButtonStaysLockedUntilItsTutorialIsDone) {
    for (const bool tutorialPending : {true, false}) {
        // The main panel is closed and built again in each pass, with the flag set in between, so
        // that the new panel starts from the flag under test.
        UIRoot::Inst->Close<MainPanel>();
        Frames(2);
        DataContral::playerData->ShowWeaponTutorial = tutorialPending;
        UIRoot::Inst->Add<MainPanel>();
        Frames(2);
        EXPECT_EQ(Active(kBtns + "Player/Lock"), tutorialPending);
        Click(kBtns + "Player");
        Seconds(0.5f);
        // Tip returns an empty string when no message is up, which is what the unlocked pass
        // expects; the button then opens the gear page instead.
        EXPECT_EQ(Tip(), tutorialPending ? "该功能尚未开启" : "") << tutorialPending;
        EXPECT_EQ(IsOpen("GearPanel"), !tutorialPending);
        EXPECT_EQ(IsOpen("LevelPanel"), tutorialPending);
        // The locked pass leaves a message up; closing it keeps that text out of the next pass,
        // which expects none.
        if (UIRoot::Inst->Get<TipPanel>()) UIRoot::Inst->Close<TipPanel>();
    }
}

TEST_F(WorkshopNavigationTest, ANewLevelAnnouncesTheFightGearsItOpens) {
    // The announcement belongs to the opening of the main panel, so the panel the fixture opened
    // is closed before the world is changed.
    UIRoot::Inst->Close<MainPanel>();
    Frames(2);
    WorldModel& world = DataContral::CurrentWorld();
    // Level indices start at zero. The highest unlocked index is raised together with the
    // selection, so that index 1 counts as reached.
    world.Info->MaxLevelIndex = 1;
    world.SetLevel(1); // level 2 opens a fight gear
    world.IsNewLevel = true;
    UIRoot::Inst->Add<MainPanel>();
    // The flag is cleared as the panel opens, before the announcement appears, so opening the
    // panel again does not announce the same level twice.
    EXPECT_FALSE(world.IsNewLevel);
    // The two waits bracket the delay: nothing at 1.4 s, the announcement by 1.6 s.
    Seconds(1.4f);
    EXPECT_FALSE(IsOpen("NewFightPanel"));
    Seconds(0.2f);
    EXPECT_TRUE(IsOpen("NewFightPanel"));
}

TEST_F(WorkshopNavigationTest, FlyingCurrencyCreditsHalfASecondAfterTheIconsHaveLeft) {
    SetWallet(100, 0);
    // Sends 500 coins as ten icons. The amount is credited in one step, so the balance goes from
    // 100 straight to 600.
    Main().ShowCurrency(CurrencyType::Coin, {540, 1400, 0}, 500, 10);
    // One icon leaves every 0.02 s (a frame is 1/60 s, so by 0.1 s four or five have left).
    Seconds(0.1f);
    EXPECT_GE(FlyingIcons(), 4);
    EXPECT_LE(FlyingIcons(), 5);
    // At 0.25 s the tenth icon has left and none has landed yet, so the full ten are counted.
    Seconds(0.15f);
    EXPECT_EQ(FlyingIcons(), 10);
    // The tenth leaves at 0.2 s, the credit follows 0.7 s later, at 0.9 s.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Coins(), 100);
    // The checks stand at about 0.85 s and 0.95 s, three frames to either side of the credit at
    // 0.9 s.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Coins(), 600);
    EXPECT_EQ(Main().node()->Find("Currency/Currency1/Num")->Get<gc::Text>()->GetText(), "600");
    Seconds(0.5f);
    EXPECT_EQ(FlyingIcons(), 0) << "every icon went back to the pool";
}

TEST_F(WorkshopNavigationTest, ArrowsShowOnlyTowardUnlockedLevels) {
    WorldModel& world = DataContral::CurrentWorld();
    struct Case {
        int maxIndex, current;
        bool left, right;
    };
    // Left needs an index above 0 and right an index below the highest unlocked one; {3, 2} lies
    // between the ends and shows both. The last case must stay {3, 3}, because the clicks after
    // the loop start from it.
    for (const Case c : {Case{0, 0, false, false}, Case{3, 0, false, true}, Case{3, 2, true, true}, Case{3, 3, true, false}}) {
        world.Info->MaxLevelIndex = c.maxIndex;
        world.SetLevel(c.current);
        auto* panel = UIRoot::Inst->Get<LevelPanel>();
        // The panel keeps its own index beside the world's level; both are set so that stepping
        // and display agree.
        panel->CurrentLevelIndex = c.current;
        panel->RefreshLevelInfo(c.current);
        EXPECT_EQ(Active("LevelPanel/Root/Left"), c.left) << c.maxIndex << " " << c.current;
        EXPECT_EQ(Active("LevelPanel/Root/Right"), c.right) << c.maxIndex << " " << c.current;
    }
    // Stepping moves the selection with the arrows.
    Click("LevelPanel/Root/Left");
    EXPECT_EQ(world.CurrentLevel(), 2);
    Click("LevelPanel/Root/Right");
    EXPECT_EQ(world.CurrentLevel(), 3);
}

TEST_F(WorkshopNavigationTest, ChestsShowFromTheSecondLevelAndPayOnce) {
    EXPECT_FALSE(Active("LevelPanel/Root/BoxList")) << "level 1 has no chests";
    WorldModel& world = DataContral::CurrentWorld();
    world.Info->MaxLevelIndex = 1;
    world.SetLevel(1);
    LevelModel& level = *world.Levels[1];
    // Chest 0 is put back to state 0, not yet paid; paying it moves the state to 1.
    level.SetPartState(0, 0);
    auto* panel = UIRoot::Inst->Get<LevelPanel>();
    panel->RefreshLevelInfo(1);
    ASSERT_TRUE(Active("LevelPanel/Root/BoxList"));
    EXPECT_TRUE(Active("LevelPanel/Root/Left")) << "level index 1 can step back";
    // The reward holds coins at index 0 and diamonds at index 1. It is read before the click so
    // that the balance can be compared with it.
    const std::vector<float> reward = level.GetBoxReward(0);
    SetWallet(0, 0);
    // The chest is pressed twice in a row, before the first payment has had time to arrive. The
    // balance must still equal one reward.
    Click("LevelPanel/Root/BoxList/Box0");
    Click("LevelPanel/Root/BoxList/Box0");
    // Leaves time for the reward to reach the wallet before the balances are read.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Coins(), reward[0]);
    EXPECT_FLOAT_EQ(Diamonds(), reward[1]);
    EXPECT_EQ(level.GetPartState(0), 1);
    EXPECT_TRUE(Active("LevelPanel/Root/BoxList/Box0/Finish"));
    EXPECT_TRUE(Active("LevelPanel/Root/BoxList/Box1/Lock"));
}

TEST_F(WorkshopNavigationTest, TheWorkshopShowsOneStreetPerLevelAndAHarmlessParade) {
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("ReadyScene"));
    // LoadScene only queues the scene, so the load is applied here and a few frames then let the
    // new scene start.
    scenes.ApplyPendingLoad();
    Frames(3);
    ASSERT_TRUE(ReadyScene::Inst);
    WorldModel& world = DataContral::CurrentWorld();
    world.Info->MaxLevelIndex = 1;
    auto* panel = UIRoot::Inst->Get<LevelPanel>();
    // Each street is asked for twice. Two children at the end show that the second visit reused
    // the first one's node, and finishing on index 0 decides which street must be visible.
    for (int index : {1, 0, 1, 0}) panel->RefreshLevelInfo(index);
    const gc::Node* maps = ReadyScene::Inst->MapListTra.Get();
    ASSERT_EQ(maps->ChildCount(), 2u) << "each street is loaded once";
    int shown = 0;
    for (std::size_t i = 0; i < maps->ChildCount(); ++i) shown += maps->Child(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ReadyScene::Inst->MapDictionary.at(world.Levels[0]->MapName())->ActiveSelf());

    // Gives the parade time to bring in walkers; the assertion below keeps the loop from passing
    // over an empty list.
    Seconds(4);
    const gc::Node* walkers = ReadyScene::Inst->EnemyListTra.Get();
    ASSERT_GT(walkers->ChildCount(), 0u);
    for (std::size_t i = 0; i < walkers->ChildCount(); ++i) {
        const gc::Node* w = walkers->Child(i);
        const auto* body = w->Get<gc::RigidBody2D>();
        EXPECT_TRUE(!body || !body->enabled()) << "walkers never collide";
        const gc::Node* labels = w->Find("UI");
        EXPECT_TRUE(!labels || !labels->ActiveSelf());
        // No walker may remain further left than x = -10.
        EXPECT_GE(w->LocalPosition().x, -10);
    }
}

TEST_F(WorkshopNavigationTest, TheShopTabsSwapTheirPagesAndSlideTheMarker) {
    Main().Bottom->BtnClick<ShopPanel>();
    Seconds(0.6f);
    auto* shop = UIRoot::Inst->Get<ShopPanel>();
    ASSERT_TRUE(shop);
    // The equipment tab first, then each tab as its button is pressed.
    const gc::Color white{1, 1, 1, 1};
    // The empty entry presses nothing and checks the tab the shop opens on. Pressing Resource and
    // then Equip covers the switch in both directions.
    for (const char* press : {"", "Resource", "Equip"}) {
        if (*press) Click(std::string("ShopPanel/Root/BtnList/") + press);
        Seconds(0.3f);
        const bool equip = std::string(press) != "Resource";
        EXPECT_EQ(shop->EquipRootTra->ActiveSelf(), equip) << press;
        EXPECT_EQ(shop->ResourcesRootTra->ActiveSelf(), !equip) << press;
        const gc::Node* chosen = shop->node()->Find(equip ? "Root/BtnList/Equip" : "Root/BtnList/Resource");
        // The marker slides, so its position is compared after the 0.3 s wait, when it must sit
        // exactly on the chosen tab's x.
        EXPECT_FLOAT_EQ(shop->SelectShowImg->LocalPosition().x, chosen->LocalPosition().x) << press;
        EXPECT_EQ(shop->EquipTmp->GetColor(), (equip ? ShopPanel::SelectColor : white)) << press;
        EXPECT_EQ(shop->ResourceTmp->GetColor(), (equip ? white : ShopPanel::SelectColor)) << press;
    }
}

// The level page's quest banner: the first task asks for level 1 cleared; once the workshop opens
// after the win, "领取" flies its coins in from the button and the next task takes the banner.
TEST_F(WorkshopNavigationTest, TheQuestBannerPaysAFinishedTaskAndShowsTheNext) {
    const std::string tip = "LevelPanel/Root/TaskTip/";
    auto text = [&](const char* child) { return UIRoot::Inst->node()->Find(tip + child)->Get<gc::Text>()->GetText(); };
    ASSERT_TRUE(Active(tip));
    EXPECT_EQ(text("TaskTitle"), "主线任务 0");
    EXPECT_EQ(text("TaskInfo"), "通关第<color=#ffbe0f>1</color>关");
    EXPECT_EQ(text("TaskScale"), "( 0 / 1 )");
    EXPECT_TRUE(Active(tip + "TaskClick"));
    EXPECT_FALSE(Active(tip + "TaskFinish"));

    SetWallet(0, 0);
    DataContral::CurrentWorld().AddLevel(); // level 1 won
    // Switching pages closes the level page, so going away and coming back opens it afresh with
    // the new progress.
    Main().Bottom->BtnClick<WeaponPanel>();
    Seconds(0.6f);
    Main().Bottom->BtnClick<LevelPanel>(); // back on the level page
    Seconds(0.6f);
    ASSERT_TRUE(Active(tip + "TaskFinish"));
    EXPECT_EQ(text("TaskScale"), "( 1 / 1 )");
    Click(tip + "TaskFinish");
    // The next task is up within the single frame Click runs, well before the payment lands.
    EXPECT_EQ(text("TaskTitle"), "主线任务 1");
    EXPECT_TRUE(Active(tip + "TaskClick"));
    EXPECT_FLOAT_EQ(Coins(), 0); // the coins are still flying
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Coins(), 200);
}
