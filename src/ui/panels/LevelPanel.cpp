/*
 * Shows one level of the current world at a time and starts the fight on it. The arrows and
 * AddLevel change the level in the world first, then read the index back and pass it to
 * RefreshLevelInfo, which redraws everything on the page and switches the map behind it. The world
 * therefore owns the choice, and CurrentLevelIndex is only the panel's copy. Play hands over to
 * MainPanel and SceneControl, then closes this panel.
 */
#include "ui/panels/LevelPanel.h"

#include "board/ReadyScene.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneControl.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MagicCubePanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/framework/NodeFind.h"
#include "ui/widgets/RewardBox.h"

#include <algorithm>

void LevelPanel::Awake() {
    RootTra = node()->Find("Root");
    LevelNameTmp = FindIn<gc::Text>(node(), "Root/LevelName");
    LevelInfoTmp = FindIn<gc::Text>(node(), "Root/Level/LevelInfo");
    PlayBtn = FindIn<gc::Button>(node(), "Root/Play");
    LevelImg = FindIn<gc::Image>(node(), "Root/Level");
    LeftBtn = FindIn<gc::Button>(node(), "Root/Left");
    LeftRedPointTra = node()->Find("Root/Left/LeftRedPoint");
    RightBtn = FindIn<gc::Button>(node(), "Root/Right");
    RightRedPointTra = node()->Find("Root/Right/RightRedPoint");
    MagicBtn = FindIn<gc::Button>(node(), "Root/Magic");
    BoxListTra = node()->Find("Root/BoxList");
    // Only children that carry a RewardBox are kept, so a box's number in RefreshLevelInfo is its
    // place among the boxes, not among all children.
    if (gc::Node* list = BoxListTra.Get())
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (auto* box = list->Child(i)->Get<RewardBox>()) RewardBoxeList.emplace_back(box);
}

void LevelPanel::Init() {
    BottomPanel::Init();
    if (PlayBtn) PlayBtn->AddListener([this] { PlayBtnCB(); });
    if (LeftBtn) LeftBtn->AddListener([this] { LeftBtnCB(); });
    if (RightBtn) RightBtn->AddListener([this] { RightBtnCB(); });
    if (MagicBtn) MagicBtn->AddListener([this] { MagicBtnCB(); });
    // Raised before the player check, so listeners hear it even when there is no player data and
    // the page stays blank.
    EvtDispatcher::Trigger(Events::OnEnterLevelPanel);
    if (!DataContral::Player) return;
    CurrentLevelIndex = DataContral::CurrentWorld().CurrentLevel();
    RefreshLevelInfo(CurrentLevelIndex);
    // A new player goes straight into the first fight, where the new-player sequences run; the
    // press waits a frame, so the panel is fully open when it closes itself.
    if (DataContral::playerData && DataContral::playerData->ShowNewTutorial) StartCoroutine(IAutoPlay());
}

gc::Routine LevelPanel::IAutoPlay() {
    co_await gc::NextFrame{};
    PlayBtnCB();
}

// Clears every handler on the four buttons, including any that other code added to them.
void LevelPanel::Close() {
    BottomPanel::Close();
    for (gc::Button* b : {PlayBtn.Get(), LeftBtn.Get(), RightBtn.Get(), MagicBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void LevelPanel::RefreshLevelInfo(int levelIndex) {
    WorldModel& world = DataContral::CurrentWorld();
    // An index outside the world's levels leaves the page as it was.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(world.Levels.size())) return;
    LevelModel& model = *world.Levels[static_cast<std::size_t>(levelIndex)];
    if (LevelNameTmp) LevelNameTmp->SetText(model.Name());
    if (LevelInfoTmp) {
        const auto& rows = DataContral::ExcleData().m_LevelData;
        // The total is the number of table rows in the same group: the third step of a group with
        // five rows reads "3 / 5".
        const auto steps = std::count_if(rows.begin(), rows.end(), [&](const LevelData& r) { return r.GroupID == model.Group(); });
        LevelInfoTmp->SetText(std::to_string(model.Step()) + " / " + std::to_string(steps));
    }
    // The boxes are hidden on level 1 and not initialised for it; on other levels each box gets
    // its number and the level it belongs to.
    if (BoxListTra) BoxListTra->SetActive(model.ID() != 1);
    if (model.ID() != 1)
        for (std::size_t i = 0; i < RewardBoxeList.size(); ++i)
            if (RewardBox* box = RewardBoxeList[i].Get()) box->Init(static_cast<int>(i), &model);
    // The highest index the player may reach bounds the right arrow, so the last unlocked level
    // shows no way forward.
    const int maxIndex = world.MaxLevelIndex();
    if (LeftBtn) LeftBtn->node()->SetActive(levelIndex > 0);
    if (RightBtn) RightBtn->node()->SetActive(levelIndex < maxIndex);
    // Each dot covers all levels on its side, not just the neighbour. With level index 2 shown and
    // a highest index of 4, a reward at 0 or 1 lights the left dot and one at 3 or 4 the right; a
    // reward at 5 lights neither, since the arrow cannot lead there.
    bool leftDot = false, rightDot = false;
    for (int i = 0; i < static_cast<int>(world.Levels.size()); ++i) {
        const bool reward = world.Levels[static_cast<std::size_t>(i)]->HasReward();
        leftDot = leftDot || (i < levelIndex && reward);
        rightDot = rightDot || (i > levelIndex && i <= maxIndex && reward);
    }
    if (LeftRedPointTra) LeftRedPointTra->SetActive(leftDot);
    if (RightRedPointTra) RightRedPointTra->SetActive(rightDot);
    if (ReadyScene::Inst) ReadyScene::Inst->ShowMap(model.MapName());
}

void LevelPanel::LeftBtnCB() {
    --CurrentLevelIndex;
    DataContral::CurrentWorld().SetLevel(CurrentLevelIndex);
    // The index is read back because the world has the last word on which level is current; the
    // page must show that one.
    CurrentLevelIndex = DataContral::CurrentWorld().CurrentLevel();
    RefreshLevelInfo(CurrentLevelIndex);
}

void LevelPanel::RightBtnCB() {
    ++CurrentLevelIndex;
    DataContral::CurrentWorld().SetLevel(CurrentLevelIndex);
    CurrentLevelIndex = DataContral::CurrentWorld().CurrentLevel();
    RefreshLevelInfo(CurrentLevelIndex);
}

// Same order as the arrows: the world moves first, then the page follows its index.
void LevelPanel::AddLevel() {
    DataContral::CurrentWorld().AddLevel();
    CurrentLevelIndex = DataContral::CurrentWorld().CurrentLevel();
    RefreshLevelInfo(CurrentLevelIndex);
}

void LevelPanel::MagicBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Add<MagicCubePanel>();
}

void LevelPanel::PlayBtnCB() {
    // MainPanel clears the workshop's widgets before the scene changes. This panel is closed last,
    // and by type through UIRoot, since its own work is done by then.
    if (UIRoot::Inst)
        if (MainPanel* main = UIRoot::Inst->Get<MainPanel>()) main->StartGame();
    SceneControl::LoadScene(SceneType::MainScene, LevelType::Main, true, nullptr);
    if (UIRoot::Inst) UIRoot::Inst->Close<LevelPanel>();
}
