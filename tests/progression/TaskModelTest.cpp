// The task chain: progress, finish, reward, the next task, the end of the chain, and restarts.
#include "ComponentWorld.h"
#include "progression/AddMeatTask.h"
#include "progression/PlayerModel.h"
#include "progression/TaskModel.h"

#include <functional>

namespace {

// One call of the ShowCurrency hook, kept so that a test can check what a reward paid without a
// wallet.
struct Paid {
    CurrencyType type;
    double num;
    int objNum;
};

// Runs task chains over a three-row table, with the reward display replaced by a recorder and the
// task events noted by name in raised. Tests advance the equipment tasks by triggering
// OnGetOneEquip.
class TaskModelTest : public ComponentWorld {
protected:
    void SetUp() override {
        ComponentWorld::SetUp();
        // Three equipment tasks: get 2, then 1, then 3 items.
        auto& doc = DataContral::m_data;
        // Each row's Id equals its position, as the chain goes from task 0 to 1 to 2. Reward type
        // 0 pays coins and 1 diamonds, and the amount is text that may hold a fraction.
        doc.m_TaskData = {Row(0, 8, 2, 0, "200"), Row(1, 8, 1, 1, "30.5"), Row(2, 8, 3, 0, "1000")};
        // While this hook is set, a reward is handed to it. With a null hook it goes straight to
        // the player's wallet, which needs a player that this fixture does not build.
        BaseTask::ShowCurrency = [this](CurrencyType type, gc::Vec3, double num, int objNum) {
            paid.push_back({type, num, objNum});
        };
        for (auto [evt, name] : {std::pair{Events::OnFinishTask, "finish"}, {Events::OnTaskGetReward, "reward"},
                                 {Events::OnRefreshTaskUI, "ui"}})
            Record(evt, name);
    }
    void TearDown() override {
        // The hook is global and captures this fixture, so it is cleared before the fixture ends.
        BaseTask::ShowCurrency = nullptr;
        DataContral::Player.reset();
        ComponentWorld::TearDown();
    }
    static TaskData Row(int id, int type, int target, int rewardType, const char* reward) {
        TaskData row;
        row.Id = id;
        row.TaskType = type;
        row.TargetValue = target;
        row.RewardType = rewardType;
        row.RewardNum = reward;
        return row;
    }
    // Triggers without a payload; each one counts as a single item for a type 8 task.
    static void GetEquip(int times) {
        for (int i = 0; i < times; ++i) EvtDispatcher::Trigger(Events::OnGetOneEquip);
    }

    // The models work on this record through a pointer. As a fixture member it outlives a model
    // built inside a test.
    TaskInfo info;
    std::vector<Paid> paid;
};

TEST_F(TaskModelTest, TheChainRunsFromProgressToRewardToTheNextTaskUntilTheEnd) {
    // The constructor itself starts the chain, so the record and the running task are there
    // without a further call.
    TaskModel model(&info);
    ASSERT_EQ(info.currentTasks.size(), 1u); // a fresh save starts task 0
    EXPECT_EQ(info.currentTasks[0].progress, "0");
    ASSERT_EQ(model.tasks.size(), 1u);
    EXPECT_EQ(model.MaxId, 0);
    BaseTask* first = model.tasks[0].get();

    // A reward is paid for a finished task alone; at this point the call must neither pay nor move
    // the chain on.
    model.GetReward({}, first); // not finished yet: nothing happens
    EXPECT_TRUE(paid.empty());
    GetEquip(1);
    EXPECT_EQ(first->GetPercentage(), "1 / 2");
    EXPECT_FALSE(model.HasTaskFinish());
    GetEquip(1);
    EXPECT_TRUE(model.HasTaskFinish());
    EXPECT_TRUE(info.currentTasks[0].isFinish);
    // The first item refreshes the banner. The second reaches the target, and the finish is
    // announced before the banner refresh, so a listener to the latter sees the task finished.
    EXPECT_EQ(raised, (std::vector<std::string>{"ui 0", "finish 0", "ui 0"}));
    GetEquip(3); // a finished task no longer counts
    EXPECT_EQ(info.currentTasks[0].progress, "2");

    raised.clear();
    model.GetReward({}, first);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].type, CurrencyType::Coin);
    EXPECT_DOUBLE_EQ(paid[0].num, 200);
    EXPECT_EQ(paid[0].objNum, 15);
    EXPECT_TRUE(model.IsGotReward(0));
    EXPECT_EQ(raised, (std::vector<std::string>{"reward 0", "ui 0"}));
    ASSERT_EQ(model.tasks.size(), 1u);
    // Taking the reward removes the finished task and starts the next ID, so there is one running
    // task at a time.
    EXPECT_EQ(model.tasks[0]->id, 1);
    model.GetReward({}, first); // the rewarded task is gone: a second take is ignored
    EXPECT_EQ(paid.size(), 1u);

    // Index 0 is the running task on each pass, because the rewarded one has been removed from the
    // list.
    for (int id : {1, 2}) {
        GetEquip(model.tasks[0]->GetTargetValue());
        model.GetReward({}, model.tasks[0].get());
        // The text "30.5" must keep its fraction on the way to the payment.
        EXPECT_EQ(paid.back().num, id == 1 ? 30.5 : 1000);
    }
    EXPECT_EQ(paid[1].type, CurrencyType::Diamond);
    EXPECT_TRUE(model.tasks.empty());
    EXPECT_TRUE(info.IsTaskAllFinish);
    // Rewarded tasks leave the running list but keep their entries in the record, which is how a
    // later start knows they are done.
    EXPECT_EQ(info.currentTasks.size(), 3u);

    // A restart after the end must neither begin at task 0 again nor add a fourth entry.
    TaskModel restarted(&info);
    EXPECT_TRUE(restarted.tasks.empty());
    EXPECT_EQ(info.currentTasks.size(), 3u);
}

TEST_F(TaskModelTest, ARestartResumesTheSavedProgress) {
    struct Case {
        const char* what;
        std::vector<TaskProgress> saved;
        std::vector<int> running;
        std::vector<std::string> raised; // during the start
    };
    auto entry = [](int id, const char* progress, bool finish, bool got) {
        TaskProgress p;
        p.id = id;
        p.progress = progress;
        p.isFinish = finish;
        p.gotReward = got;
        return p;
    };
    // The target of task 0 is 2. Progress 1 resumes quietly, and 2 without the finish flag is
    // reported as soon as the model is built. An entry with both flags set is skipped, and text
    // that is no number leaves the task running and unfinished.
    const Case cases[] = {
        {"counting", {entry(0, "1", false, false)}, {0}, {}},
        // Reached while the game was away: reported during the start.
        {"reached", {entry(0, "2", false, false)}, {0}, {"finish 0"}},
        // Rewarded tasks are done; only the next one runs.
        {"rewarded", {entry(0, "2", true, true), entry(1, "0", false, false)}, {1}, {}},
        {"damaged progress", {entry(0, "x", false, false)}, {0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the model is built, because events raised inside its constructor are part
        // of the expectation.
        raised.clear();
        TaskInfo saved;
        saved.currentTasks = c.saved;
        TaskModel model(&saved);
        std::vector<int> running;
        for (const auto& task : model.tasks) running.push_back(task->id);
        EXPECT_EQ(running, c.running);
        EXPECT_EQ(raised, c.raised);
        // MaxId follows the last saved entry, whether or not earlier entries still have a running
        // task.
        EXPECT_EQ(model.MaxId, c.saved.back().id);
        EXPECT_EQ(model.HasTaskFinish(), std::string(c.what) == "reached");
    }
    // A reached task does not go on counting after the start.
    TaskInfo saved;
    saved.currentTasks = {entry(0, "2", false, false)};
    TaskModel model(&saved);
    GetEquip(2);
    // The finish found at the start has to end the counting too; otherwise two more items would
    // bring this to 4.
    EXPECT_EQ(saved.currentTasks[0].progress, "2");
}

// Each task type of the table watches its event and finishes on the player's progress: a level
// cleared, the car's level, zombies killed, research steps (progress read from the player, so what was done
// before the task started counts) and items gained (counted in the task's entry).
TEST_F(TaskModelTest, EachTaskTypeFinishesOnItsProgressAndMissingRowsStartNothing) {
    // The level, car, kill and research tasks look at the current player, so it has to exist
    // before the first model is built.
    DataContral::Player = std::make_shared<PlayerModel>(DataContral::playerData);
    WorldModel& world = DataContral::CurrentWorld();
    struct Case {
        int type, target;
        Events evt;
        const char* text;
        std::function<void()> progress;
    };
    // Each case gives the table type, the target, the event to watch, the banner text with the
    // target filled in, and an action that makes the progress.
    const Case cases[] = {
        {1, 1, Events::OnEnterLevelPanel, "通关第<color=#ffbe0f>1</color>关", [&] { world.AddLevel(); }},
        {2, 3, Events::OnMainItemUp, "将战车升到<color=#ffbe0f>3</color>级",
         [&] { for (int i = 0; i < 3; ++i) DataContral::EvolveSystem().Car.AddLV(); }}, // one level past it
        {3, 2, Events::OnEnterLevelPanel, "击杀<color=#ffbe0f>2</color>只僵尸",
         [] { DataContral::Player->GetEventNum(PlayerModel::KillKey, true); DataContral::Player->GetEventNum(PlayerModel::KillKey, true); }},
        {4, 1, Events::OnStudyItemRefresh, "完成<color=#ffbe0f>1</color>次研究",
         [&] { world.Study->StartStudy(DataContral::ExcleData().m_StudyItemData[0].ID); }},
        {8, 2, Events::OnGetOneEquip, "获得<color=#ffbe0f>2</color>件装备", [] { GetEquip(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The table shrinks to one row with ID 0, so a fresh record starts exactly the type under
        // test.
        DataContral::m_data.m_TaskData = {Row(0, c.type, c.target, 0, "100")};
        TaskInfo record;
        TaskModel model(&record);
        ASSERT_EQ(model.tasks.size(), 1u);
        BaseTask& task = *model.tasks[0];
        EXPECT_EQ(task.TarGetEvt, c.evt);
        EXPECT_EQ(task.GetInfoTxt(), c.text);
        // The player is shared by all cases, so this also shows that progress made for an earlier
        // type does not finish the current one.
        EXPECT_FALSE(task.IsFinish());
        c.progress();
        // The actions for levels and kills do not count on raising the watched event themselves.
        // These tasks look at the player when the event comes, so it is triggered by hand.
        if (c.evt == Events::OnEnterLevelPanel) EvtDispatcher::Trigger(c.evt); // the workshop opens again
        EXPECT_TRUE(task.IsFinish());
        EXPECT_TRUE(record.currentTasks[0].isFinish);
        // The banner's count stops at the target, also when the player went past it.
        const std::string target = std::to_string(c.target);
        EXPECT_EQ(task.GetPercentage(), target + " / " + target);
    }

    // A fresh record asks for task 0, which the empty table lacks. The chain stays empty and logs
    // the reason instead of failing.
    DataContral::m_data.m_TaskData.clear();
    TaskInfo missing;
    TaskModel broken(&missing);
    EXPECT_TRUE(broken.tasks.empty());
    EXPECT_TRUE(Logged("task 0 is not in the task table"));
}

TEST_F(TaskModelTest, ACollectionTaskCountsOnlyKindZeroByItsAmount) {
    // The task is built here without a TaskModel, so its record entry, with the same ID as the
    // row, has to be made by hand.
    info.currentTasks = {TaskProgress()};
    info.currentTasks[0].id = 0;
    info.currentTasks[0].progress = "0";
    auto& doc = DataContral::m_data;
    doc.m_TaskData[0].TargetValue = 10;
    AddMeatTask task(doc.m_TaskData[0], *doc.GetTaskTypeData(8), Events::OnGetOneEquip, info);
    std::vector<int> finished;
    // Start subscribes the task to its event and takes the function to call when the target is
    // reached.
    task.Start([&](BaseTask* t) { finished.push_back(t->id); });
    // The payload is a kind and an amount. Kind 0 with 5 counts 5; kind 1, an empty payload and a
    // kind given as a string leave the progress alone. The last entry adds 5 more and reaches the
    // target of 10.
    const std::pair<EvtParam, const char*> events[] = {
        {{0, 5}, "5"}, {{1, 5}, "5"}, {{}, "5"}, {{std::string("0"), 5}, "5"}, {{0, 5}, "10"}};
    for (const auto& [param, progress] : events) {
        EvtDispatcher::Trigger(Events::OnGetOneEquip, param);
        EXPECT_EQ(info.currentTasks[0].progress, progress);
    }
    // The finish is reported a single time, by the event that reached the target.
    EXPECT_EQ(finished, std::vector<int>{0});
}

TEST_F(TaskModelTest, WithoutTheMainPanelTheRewardGoesToTheWalletAtOnce) {
    BaseTask::ShowCurrency = nullptr;
    DataContral::Player = std::make_shared<PlayerModel>(DataContral::playerData);
    WorldModel& world = DataContral::CurrentWorld();
    // The balance is read beforehand so that the check does not depend on what a new player starts
    // with.
    const float coins = world.GetCurrency(CurrencyType::Coin);
    TaskModel model(&info);
    GetEquip(2);
    model.GetReward({}, model.tasks[0].get());
    EXPECT_FLOAT_EQ(world.GetCurrency(CurrencyType::Coin), coins + 200);
}

TEST_F(TaskModelTest, ThePlayerBuildsItsChainOverItsOwnRecord) {
    DataContral::Player = std::make_shared<PlayerModel>(DataContral::playerData);
    // The chain is looked up after late init, the same order that ProgressionWorld::NewPlayer
    // uses.
    DataContral::Player->LaterInit();
    ASSERT_NE(DataContral::GetTaskModel(), nullptr);
    // The addresses are compared because the chain must write into the player's own record;
    // progress kept in a copy would not be saved with the player.
    EXPECT_EQ(DataContral::GetTaskModel()->info, &DataContral::playerData->taskInfo);
    EXPECT_FALSE(DataContral::playerData->taskInfo.currentTasks.empty()); // a fresh save starts task 0
}

} // namespace
