#include "tutorial/TutorialManager.h"

#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "tutorial/ClickTutorial.h"
#include "tutorial/CustomTutorial.h"
#include "tutorial/ShowImageTutorial.h"
#include "tutorial/TutorialPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/GearPanel.h"
#include "ui/panels/GearUIItem.h"
#include "ui/panels/LevelPanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/NewFightPanel.h"
#include "ui/panels/NewWeaponPanel.h"
#include "ui/panels/WeaponPanel.h"
#include "ui/widgets/BaseBuyButton.h"
#include "ui/widgets/WeaponUnlockItem.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using Steps = std::vector<std::unique_ptr<BaseTutorial>>;

// ---- the board, by the addresses the sequences use ----

GearControl* Board() { return GearControl::Inst.Get(); }

BaseGear* GearAt(int k) {
    GearControl* board = Board();
    if (!board || k < 0 || static_cast<std::size_t>(k) >= board->AllGearList.size()) return nullptr;
    return board->AllGearList[static_cast<std::size_t>(k)].Get();
}

void OnlySeat(int position) {
    const int values[] = {position};
    if (GearControl* board = Board()) board->SetAllSeatState(false, values);
}

void SetGears(bool on, std::initializer_list<int> positions) {
    if (GearControl* board = Board()) board->SetGearState(on, std::span<const int>(positions.begin(), positions.size()));
}

void SetMove(bool free, std::initializer_list<int> positions) {
    for (int k : positions)
        if (BaseGear* gear = GearAt(k)) gear->SetMoveState(free, free);
}

void Hand(TutorialPanel* panel, int gear, int seatId) {
    BaseGear* g = GearAt(gear);
    GameSeat* seat = Board() ? Board()->GetSeat(seatId) : nullptr;
    if (g && seat) panel->StartHandMove(false, g->node(), seat->node());
}

AssemblePanel* Assembly() { return UIRoot::Inst ? UIRoot::Inst->Get<AssemblePanel>() : nullptr; }

void ShowButton(const gc::Ref<gc::Button>& button, bool on) {
    if (button) button->node()->SetActive(on);
}

// The sell, place-all, refresh and fight buttons make way for the drags.
void HideAssemblyButtons() {
    if (AssemblePanel* p = Assembly())
        for (const gc::Ref<gc::Button>* b : {&p->CleanBtn, &p->AllBtn, &p->RefreshBtn, &p->FightBtn}) ShowButton(*b, false);
}

void ShowFightButton() {
    if (AssemblePanel* p = Assembly()) ShowButton(p->FightBtn, true);
}

// ---- step kinds ----

std::unique_ptr<BaseTutorial> Drag(TutorialPanel* panel, std::function<void()> start, std::function<void()> end) {
    return std::make_unique<CustomTutorial>(panel, Events::OnGearEnterSeat, std::move(start), std::move(end));
}

std::unique_ptr<BaseTutorial> PanelOpens(TutorialPanel* panel) {
    return std::make_unique<CustomTutorial>(panel, Events::OnNewPanelAdd, nullptr, nullptr);
}

gc::Node* NodeOf(const gc::Component* c) { return c ? c->node() : nullptr; }

std::unique_ptr<BaseTutorial> Click(TutorialPanel* panel, std::function<gc::Node*()> target) {
    return std::make_unique<ClickTutorial>(panel, true, gc::Vec3{}, std::move(target), nullptr, false);
}

std::unique_ptr<BaseTutorial> ClickFight(TutorialPanel* panel) {
    return Click(panel, [] {
        AssemblePanel* p = Assembly();
        return p ? NodeOf(p->FightBtn.Get()) : nullptr;
    });
}

template <class P>
P* Open() {
    return UIRoot::Inst ? UIRoot::Inst->Get<P>() : nullptr;
}

BottomRoot* Bar() {
    MainPanel* main = Open<MainPanel>();
    return main ? main->Bottom.Get() : nullptr;
}

// The common frame: one sequence at a time, on a panel of its own; after is run once the
// sequence ended and the game was saved.
void Play(const char* name, const std::function<Steps(TutorialPanel*)>& build, std::function<void()> after = nullptr) {
    if (TutorialManager::hasShow || !UIRoot::Inst) {
        gc::Log::Info(std::string(name) + " dropped: another sequence runs");
        return;
    }
    gc::Log::Info(name);
    TutorialManager::hasShow = true;
    TutorialPanel* panel = UIRoot::Inst->Add<TutorialPanel>();
    panel->StartTutorial(build(panel), [panel, after = std::move(after)] {
        TutorialManager::OnFinish(panel, true);
        TutorialManager::hasShow = false;
        if (after) after();
    });
}

// The shape the three new-player sequences share, over the scripted offer of their house: gear g
// is dragged onto the one seat position left reachable (the other two offers held back) and
// locked; then gear g + 1 onto the second seat position; the fight button comes back for the
// last step, a click on it.
struct NewPlayerScript {
    int gear;
    int firstSeat, secondSeat; // list positions; the hand points at the seats with IDs one higher
    std::function<void()> beforeSecond, afterSecond;
};

void PlayNewPlayer(const char* name, NewPlayerScript script) {
    Play(name, [script](TutorialPanel* panel) {
        HideAssemblyButtons();
        const int g = script.gear;
        Steps s;
        s.push_back(Drag(
            panel,
            [panel, g, seat = script.firstSeat] {
                OnlySeat(seat);
                SetGears(false, {g + 1, g + 2});
                Hand(panel, g, seat + 1);
            },
            [panel, g] {
                panel->EndHandMove();
                SetMove(false, {g});
            }));
        s.push_back(Drag(
            panel,
            [panel, g, seat = script.secondSeat, before = script.beforeSecond] {
                OnlySeat(seat);
                SetGears(true, {g + 1});
                if (before) before();
                Hand(panel, g + 1, seat + 1);
            },
            [panel, after = script.afterSecond] {
                panel->EndHandMove();
                ShowFightButton();
                if (after) after();
            }));
        s.push_back(ClickFight(panel));
        return s;
    });
}

} // namespace

void TutorialManager::ShowNewTutorial_1() {
    // The drone onto seat 8, then a level-1 gear onto seat 9, both locked for now.
    PlayNewPlayer("ShowNewTutorial_1", {1, 7, 8, nullptr, [] { SetMove(false, {2}); }});
}

void TutorialManager::ShowNewTutorial_2() {
    // The bomb onto seat 12, then the second level-1 gear merged onto seat 9, whose gear is freed
    // first: a seat whose gear is locked takes no drop, not even a merge.
    PlayNewPlayer("ShowNewTutorial_2", {3, 11, 8, [] { SetMove(true, {2}); }, nullptr});
}

void TutorialManager::ShowNewTutorial_3() {
    // The bomber onto seat 15, then the ×2 gear onto seat 14; after it the whole board is the
    // player's.
    PlayNewPlayer("ShowNewTutorial_3", {4, 14, 13, nullptr, [] {
                                            if (GearControl* board = Board()) {
                                                board->SetAllSeatState(true, {});
                                                board->SetAllGearState(true, {});
                                            }
                                            SetMove(true, {1, 2, 3, 4, 5, 6});
                                        }});
}

void TutorialManager::ShowWeaponTutorial() {
    Play(
        "ShowWeaponTutorial",
        [](TutorialPanel* panel) {
            // The fight-gear button loses its lock for the step that presses it.
            if (BottomRoot* bar = Bar()) bar->SetBtnState(bar->PlayerBtn.Get(), true);
            Steps s;
            s.push_back(Click(panel, [] {
                NewFightPanel* p = Open<NewFightPanel>();
                return p ? NodeOf(p->CloseBtn.Get()) : nullptr;
            }));
            s.push_back(Click(panel, [] {
                BottomRoot* bar = Bar();
                return bar ? NodeOf(bar->PlayerBtn.Get()) : nullptr;
            }));
            s.push_back(PanelOpens(panel));
            s.push_back(Click(panel, [] {
                GearPanel* p = Open<GearPanel>();
                return p && !p->GearUIItemList.empty() ? NodeOf(p->GearUIItemList[0].Get()) : nullptr;
            }));
            return s;
        },
        [] {
            if (DataContral::playerData && DataContral::playerData->ShowCarTutorial) {
                DataContral::playerData->ShowCarTutorial = false;
                ShowCarTutorial();
            }
        });
}

void TutorialManager::ShowCarTutorial() {
    Play("ShowCarTutorial", [](TutorialPanel* panel) {
        Steps s;
        s.push_back(Click(panel, [] {
            BottomRoot* bar = Bar();
            return bar ? NodeOf(bar->WorkShopBtn.Get()) : nullptr;
        }));
        s.push_back(PanelOpens(panel));
        s.push_back(Click(panel, [] {
            WeaponPanel* p = Open<WeaponPanel>();
            if (!p || p->WeaponItems.size() < 2 || !p->WeaponItems[1]) return static_cast<gc::Node*>(nullptr);
            return NodeOf(p->WeaponItems[1]->UnlockBtn.Get());
        }));
        s.push_back(Click(panel, [] {
            NewWeaponPanel* p = Open<NewWeaponPanel>();
            return p ? p->node()->Find("Root/Close") : nullptr;
        }));
        s.push_back(Click(panel, [] {
            BottomRoot* bar = Bar();
            return bar ? NodeOf(bar->LevelBtn.Get()) : nullptr;
        }));
        s.push_back(PanelOpens(panel));
        s.push_back(Click(panel, [] {
            LevelPanel* p = Open<LevelPanel>();
            return p ? NodeOf(p->PlayBtn.Get()) : nullptr;
        }));
        return s;
    });
}

void TutorialManager::ShowFlyTutorial() {
    Play("ShowFlyTutorial", [](TutorialPanel* panel) {
        Steps s;
        s.push_back(std::make_unique<ShowImageTutorial>(panel, 1, gc::Vec3{}));
        return s;
    });
}

void TutorialManager::OnFinish(TutorialPanel* pnl, bool close) {
    if (close && pnl && UIRoot::Inst && UIRoot::Inst->Get<TutorialPanel>() == pnl) UIRoot::Inst->Close<TutorialPanel>();
    DataContral::SaveData();
}

void TutorialManager::Abort() {
    if (!hasShow) return;
    gc::Log::Info("tutorial sequence ended early: its level or board is gone");
    OnFinish(UIRoot::Inst ? UIRoot::Inst->Get<TutorialPanel>() : nullptr, true);
    hasShow = false;
}
