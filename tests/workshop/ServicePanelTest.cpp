/*
 * Walks through the workshop's service panels (settings, redeem code, free coins, magic cubes,
 * sign-in calendar and debug gifts) mostly by clicking node paths as a player would. Results are
 * read from three places: the nodes on screen, the player data in memory and the stored save.
 * Settings such as the redeem code and the video mode are set before the click that depends on
 * them. Waits after a click give payments, videos and animations time to finish, so a check moved
 * ahead of its wait would see the old state.
 */
#include "WorkshopWorld.h"

#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Settings.h"
#include "platform/Slider.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/CDKEYPanel.h"
#include "ui/panels/MainPanel.h"
#include "core/BuffMgr.h"
#include "platform/Text.h"
#include "ui/panels/MagicCubePanel.h"
#include "ui/panels/NoCoinPanel.h"
#include "ui/widgets/DebugBtn.h"
#include "ui/widgets/MagicCubeItem.h"
#include "ui/panels/SettingPanel.h"
#include "ui/panels/SignPanel.h"

class ServicePanelTest : public WorkshopWorld {
protected:
    // Needs CDKEYPanel to be open, because the field is looked up by path and used directly.
    // SetText replaces whatever the previous attempt left in the field.
    void Redeem(const std::string& code) {
        UIRoot::Inst->node()->Find("CDKEYPanel/Root/InputField")->Get<gc::InputField>()->SetText(code);
        Click("CDKEYPanel/Root/Reward");
    }
};

TEST_F(ServicePanelTest, SettingsSetBothVolumesAtOnceAndHideTheExitInTheWorkshop) {
    Click("MainPanel/Root/Top/Setting");
    ASSERT_TRUE(IsOpen("SettingPanel"));
    EXPECT_FALSE(Active("SettingPanel/Root/Exit"));
    auto* music = UIRoot::Inst->node()->Find("SettingPanel/Root/Music/Music")->Get<gc::Slider>();
    auto* sfx = UIRoot::Inst->node()->Find("SettingPanel/Root/SFX/SFX")->Get<gc::Slider>();
    EXPECT_FLOAT_EQ(music->Value(), DataContral::playerData->MusicScale);
    // The sliders write to the player data as they move, before the panel is closed. Only the
    // stored copy waits for the close, which is checked at the end.
    music->SetValue(0.2f);
    sfx->SetValue(0.9f);
    EXPECT_FLOAT_EQ(DataContral::playerData->MusicScale, 0.2f);
    EXPECT_FLOAT_EQ(DataContral::playerData->SFXScale, 0.9f);
    // Three taps on the developer button with the debug flag off change nothing.
    for (int i = 0; i < 3; ++i) Click("SettingPanel/Root/Debug1");
    EXPECT_EQ(Tip(), "");
    EXPECT_FLOAT_EQ(DataContral::playerData->MusicScale, 0.2f);
    Click("SettingPanel/Root/Close");
    EXPECT_FALSE(IsOpen("SettingPanel"));
    EXPECT_FLOAT_EQ(Stored("PlayerInfo")["MusicScale"].get<float>(), 0.2f) << "closing a panel saves";
}

TEST_F(ServicePanelTest, TheRedeemCodePaysOnceEvenAfterARestart) {
    const std::string code = "gc2026";
    gc::Settings::Set("redeem.code", code);
    Click("MainPanel/Root/Top/Setting");
    Click("SettingPanel/Root/Reward");
    ASSERT_TRUE(IsOpen("CDKEYPanel"));
    EXPECT_FALSE(IsOpen("SettingPanel"));
    // Starting from zero lets the later balance prove two things: the rejected codes paid nothing
    // and the right one paid exactly once.
    SetWallet(0, 0);
    std::string upper = code;
    // toupper needs a value in the range of unsigned char, hence the inner cast. The result,
    // GC2026, must be refused, so codes are compared with case.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        std::string code, tip;
    };
    for (const Case& c : {Case{"", CDKEYPanel::kEmpty}, Case{upper, CDKEYPanel::kInvalid}, Case{"zz0000", CDKEYPanel::kInvalid}}) {
        Redeem(c.code);
        EXPECT_EQ(Tip(), Texts::Get(c.tip)) << c.code;
    }
    Redeem(code);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Coins(), CDKEYPanel::kReward);
    Redeem(code);
    EXPECT_EQ(Tip(), "兑换码已经领取过了！");
    UIRoot::Inst->Close<CDKEYPanel>();

    // Dropping the data and loading it again stands for a restart. The claim has to come back from
    // the save, or the same code would pay a second time.
    ResetData();
    ASSERT_TRUE(DataContral::LoadData([] {}));
    UIRoot::Inst->Add<CDKEYPanel>();
    Frames(1);
    Redeem(code);
    EXPECT_EQ(Tip(), "兑换码已经领取过了！");
    EXPECT_FLOAT_EQ(Coins(), CDKEYPanel::kReward);
}

TEST_F(ServicePanelTest, TheFreeCoinOfferPaysOnlyForAWatchedVideo) {
    SetWallet(0, 0);
    struct Case {
        const char* mode;
        bool staysOpen;
        float coinsAfter;
    };
    // The wallet is not reset between rows. The watched video raises it from 0 to 180, and the
    // unwatched one must leave it at 180 with the offer still open, so the order of the rows
    // matters.
    for (const Case c : {Case{"ready", false, 180}, Case{"never", true, 180}}) {
        gc::Settings::Set("ads.mode", c.mode);
        UIRoot::Inst->Add<NoCoinPanel>()->Init(180);
        Frames(1);
        Click("NoCoinPanel/Root/Get");
        Seconds(1.5f);
        EXPECT_EQ(IsOpen("NoCoinPanel"), c.staysOpen) << c.mode;
        EXPECT_FLOAT_EQ(Coins(), c.coinsAfter) << c.mode;
    }
}

// Slots count from zero while the model's cubes count from one: MagicCubeItem1 belongs to Cube2
// and to BuffName(1). The last check works from hour 21, where 24 - 21 leaves 3 hours to midnight.
TEST_F(ServicePanelTest, AnActivatedCubeShowsItsTimeUntilItsBoostEnds) {
    Click("LevelPanel/Root/Magic");
    ASSERT_TRUE(IsOpen("MagicCubePanel"));
    const std::string slot = "MagicCubePanel/Root/ItemList/MagicCubeItem1";
    ASSERT_TRUE(Active(slot + "/ADButton"));
    EXPECT_FALSE(Active(slot + "/Time"));
    Click(slot + "/ADButton");
    Seconds(0.3f); // the video's answer comes a moment after it ends
    EXPECT_EQ(DataContral::CurrentWorld().MagicCube->Cube2.LV(), 1);
    EXPECT_FALSE(Active(slot + "/ADButton"));
    ASSERT_TRUE(Active(slot + "/Time"));
    EXPECT_EQ(UIRoot::Inst->node()->Find(slot + "/Time")->Get<gc::Text>()->GetText(), "10:00");
    // The boost runs out: the button returns on the next check.
    BuffMgr::Inst().LessBuffTime(MagicCubeModel::BuffName(1), 599.7f);
    // The boost lasts 10:00, or 600 s. Taking off 599.7 s leaves at most 0.3 s, which the
    // following wait uses up.
    Seconds(0.3f);
    EXPECT_TRUE(Active(slot + "/ADButton"));
    EXPECT_FALSE(Active(slot + "/Time"));
    // The all-at-once offer returns at local midnight.
    EXPECT_EQ(MagicCubePanel::LockText(21), "3小时后可用");
}

TEST_F(ServicePanelTest, TheCalendarMarksPastTodayAndComingDays) {
    for (const int today : {1, 3, 7}) {
        SignPanel* sign = UIRoot::Inst->Add<SignPanel>();
        sign->Init(today);
        Frames(1);
        // With today at 3, days 1 and 2 show Old, day 3 shows Current and days 4 to 7 show Next,
        // and only day 3 can be pressed.
        for (int d = 1; d <= 7; ++d) {
            const std::string day = "SignPanel/Root/List/Day" + std::to_string(d);
            EXPECT_EQ(Active(day + "/Old"), d < today) << today << " " << d;
            EXPECT_EQ(Active(day + "/Current"), d == today) << today << " " << d;
            EXPECT_EQ(Active(day + "/Next"), d > today) << today << " " << d;
            EXPECT_EQ(UIRoot::Inst->node()->Find(day)->Get<gc::Button>()->Interactable(), d == today);
        }
        Seconds(0.5f); // today pulses up to its mark, the wide seventh day less across
        const gc::Vec2 scale = UIRoot::Inst->node()->Find("SignPanel/Root/List/Day" + std::to_string(today))->LocalScale();
        EXPECT_NEAR(scale.x, today == 7 ? 1.025f : 1.05f, 0.01f);
        EXPECT_NEAR(scale.y, 1.05f, 0.01f);
        // Claiming closes the panel, so the next pass opens a new one for its own day. The cycle
        // has seven days: 8 wraps to 1, and 14 is still 7.
        Click("SignPanel/Root/List/Day" + std::to_string(today));
        EXPECT_FALSE(IsOpen("SignPanel"));
    }
    EXPECT_EQ(SignPanel::CycleDay(1), 1);
    EXPECT_EQ(SignPanel::CycleDay(8), 1);
    EXPECT_EQ(SignPanel::CycleDay(14), 7);
}

TEST_F(ServicePanelTest, TheHiddenCounterOpensTheDebugPanelOnEveryFifthTapUpToItsGifts) {
    const std::string hidden = "MainPanel/Root/Top/Debug";
    EXPECT_FALSE(Active(hidden)) << "only while the debug flag is set";
    DataContral::IsDebug = true;
    // The main panel is opened again after the flag is set, so that it comes up with the hidden
    // button active.
    UIRoot::Inst->Close<MainPanel>();
    UIRoot::Inst->Add<MainPanel>();
    Frames(2);
    // GiftNum is how many times the counter may still open the panel. With 1, the fifth tap uses
    // it up and the tenth opens nothing.
    UIRoot::Inst->node()->Find(hidden)->Get<DebugBtn>()->GiftNum = 1;
    for (int i = 0; i < 4; ++i) Click(hidden);
    EXPECT_FALSE(IsOpen("DebugPanel"));
    Click(hidden);
    EXPECT_TRUE(IsOpen("DebugPanel"));
    SetWallet(0, 0);
    Click("DebugPanel/Root/AddCoin");
    Click("DebugPanel/Root/AddDiamond");
    EXPECT_FLOAT_EQ(Coins(), 100000);
    EXPECT_FLOAT_EQ(Diamonds(), 1000) << "the diamond button gives diamonds";
    Click("DebugPanel/Close");
    for (int i = 0; i < 5; ++i) Click(hidden);
    EXPECT_FALSE(IsOpen("DebugPanel")) << "its one gift was given";
}
