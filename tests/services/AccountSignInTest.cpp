// The account sign-in over the local stand-in: each mode's path to a signed-in run or to the
// loading screen's retry button, the saved identifiers and the one attempt at a time.
#include "core/SaveWorld.h"
#include "platform/Button.h"
#include "platform/Settings.h"
#include "services/LocalAccountService.h"
#include "services/TapTapControl.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AccountPanel.h"
#include "ui/panels/LoadPanel.h"

namespace {

// Puts up the UI root, the sign-in control and the loading screen whose retry button the tests
// watch. The root has to exist first, because the loading screen is added through it.
class AccountSignInTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        BuildInScene(R"({"name": "UIRoot", "components": [{"type": "UIRoot"}]})");
        BuildInScene(R"({"name": "TapTapControl", "components": [{"type": "TapTapControl"}]})");
        // A fatal check, since the next line dereferences UIRoot::Inst.
        ASSERT_TRUE(UIRoot::Inst && TapTapControl::Inst);
        panel = UIRoot::Inst->Add<LoadPanel>();
        // The log test searches for these values, so they have to change together with it.
        gc::Settings::Set("account.clientId", "test-client-id-0001");
        gc::Settings::Set("account.clientToken", "test-client-token-which-is-forty-chars-x");
    }
    TapTapControl& Control() { return *TapTapControl::Inst; }
    bool RetryShown() { return panel->ResetBtn->node()->ActiveSelf(); }
    // Tests switch this between attempts to give the next one a different outcome.
    void Mode(const char* mode) { gc::Settings::Set("account.mode", mode); }
    std::shared_ptr<TapTapInfo> Saved() { return DataContral::Load<TapTapInfo>(); }
    void Retry() { panel->ResetBtn->Click(); }

    LoadPanel* panel = nullptr;
};

TEST_F(AccountSignInTest, ASignedInAccountPassesOnALaterFrameWithoutTheSignInScreenOrRewritingTheIdentifiers) {
    Mode("signed-in");
    Control().Init();
    EXPECT_FALSE(Control().IsInit()); // the answer never comes inside the call
    EXPECT_EQ(Control().State(), "signing-in");
    Frames(3);
    EXPECT_TRUE(Control().IsInit());
    EXPECT_EQ(Control().State(), "signed-in");
    EXPECT_FALSE(UIRoot::Inst->Get<AccountPanel>());
    EXPECT_FALSE(RetryShown());
    // The save began without identifiers, and still having none shows that this path writes
    // nothing.
    EXPECT_TRUE(Saved()->OpenID.empty());
    EXPECT_TRUE(Logged("用户已登录"));
}

TEST_F(AccountSignInTest, TheSignInScreenSignsInOnContinueAndTheIdentifiersAreSaved) {
    Mode("sign-in");
    Control().Init();
    Frames(3);
    AccountPanel* ask = UIRoot::Inst->Get<AccountPanel>();
    ASSERT_TRUE(ask);
    EXPECT_FALSE(Control().IsInit());
    // The click closes the screen within the next frames, so the pointer must not be used after
    // them.
    ask->YesBtn->Click();
    Frames(3);
    EXPECT_TRUE(Control().IsInit());
    EXPECT_FALSE(UIRoot::Inst->Get<AccountPanel>());
    EXPECT_EQ(Saved()->OpenID, LocalAccountService::kOpenId);
    EXPECT_EQ(Saved()->UniontID, LocalAccountService::kUnionId);
    EXPECT_TRUE(Logged("用户未登录"));
    EXPECT_TRUE(Logged("登录成功"));
}

// Every way an attempt ends without an account shows the retry button; a retry (pressed
// twice, one attempt) after the mode turned "signed-in" signs in.
TEST_F(AccountSignInTest, AFailedOrCancelledSignInShowsTheRetryButtonAndARetrySignsIn) {
    // All three modes run on one control: the first finds it idle and calls Init, while the later
    // ones find it failed and go through the button.
    for (const char* mode : {"fail", "cancel", "sign-in"}) {
        SCOPED_TRACE(mode);
        Mode(mode);
        if (Control().State() == "idle")
            Control().Init();
        else
            Retry();
        Frames(3);
        // A mode that opens the sign-in screen is ended with No; one that does not has nothing to
        // press here.
        if (AccountPanel* ask = UIRoot::Inst->Get<AccountPanel>()) ask->NoBtn->Click();
        Frames(3);
        EXPECT_FALSE(Control().IsInit());
        EXPECT_EQ(Control().State(), "failed");
        EXPECT_TRUE(RetryShown());
        EXPECT_TRUE(Saved()->OpenID.empty());
    }
    EXPECT_TRUE(Logged("获取用户信息失败 the sign-in was cancelled"));
    EXPECT_TRUE(Logged("获取用户信息失败 the account service cannot be reached"));

    Mode("signed-in");
    // Earlier attempts have logged too, so only lines from here on are counted.
    const std::size_t attemptsBefore = LogLines().size();
    Retry();
    // The button disappears inside the click itself, before a frame has run. That is why the
    // second press below calls Login directly.
    EXPECT_FALSE(RetryShown());
    EXPECT_TRUE(Control().IsRunning);
    Control().Login(); // a second press while the first attempt runs starts nothing
    Frames(3);
    EXPECT_TRUE(Control().IsInit());
    int answers = 0;
    for (std::size_t i = attemptsBefore; i < LogLines().size(); ++i)
        answers += LogLines()[i].find("用户已登录") != std::string::npos ? 1 : 0;
    // Two calls but one answer line: the second call neither started an attempt nor queued one.
    EXPECT_EQ(answers, 1);
}

TEST_F(AccountSignInTest, TheClientIdAndTokenNeverReachTheLog) {
    Mode("sign-in");
    Control().Init();
    Frames(3);
    UIRoot::Inst->Get<AccountPanel>()->YesBtn->Click();
    Frames(3);
    // Without a finished sign-in the log would lack the lines most worth searching, and the loop
    // would prove little.
    ASSERT_TRUE(Control().IsInit());
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("test-client-id-0001"), std::string::npos) << line;
        // Only the start of the token is searched for, so a shortened token in the log is found as
        // well.
        EXPECT_EQ(line.find("test-client-token"), std::string::npos) << line;
    }
}

TEST_F(AccountSignInTest, ComplianceStartsOnlyForASignedInAccount) {
    Mode("cancel");
    Control().Init();
    Frames(3);
    Control().InitCompliance(nullptr);
    Frames(3);
    EXPECT_FALSE(Logged("account: compliance started"));
    // No new sign-in is run here and the control's last attempt was cancelled. Compliance still
    // starts, so the decision follows the account service's present answer and not the last
    // attempt's result.
    Mode("signed-in");
    Control().InitCompliance(nullptr);
    Frames(3);
    EXPECT_TRUE(Logged("account: compliance started"));
}

} // namespace
