/*
 * Lets the player set music and sound volume, open the code entry panel, leave a fight, or reset
 * the stored data in debug mode. Init copies the volumes from the player record into the sliders,
 * and slider moves go back into the record and on to the audio control. The other actions each
 * work through the UI root, which adds and closes panels.
 */
#include "ui/panels/SettingPanel.h"

#include "battle/GameControl.h"
#include "core/DataContral.h"
#include "core/SceneControl.h"
#include "core/Texts.h"
#include "fx/AudioControl.h"
#include "platform/Button.h"
#include "platform/Slider.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/CDKEYPanel.h"
#include "ui/framework/NodeFind.h"

void SettingPanel::Awake() {
    MusicSld = FindIn<gc::Slider>(node(), "Root/Music/Music");
    SFXSld = FindIn<gc::Slider>(node(), "Root/SFX/SFX");
    RewardBtn = FindIn<gc::Button>(node(), "Root/Reward");
    QuestionBtn = FindIn<gc::Button>(node(), "Root/Question");
    Debug1Btn = FindIn<gc::Button>(node(), "Root/Debug1");
    CloseBtn = FindIn<gc::Button>(node(), "Root/Close");
    ExitBtn = FindIn<gc::Button>(node(), "Root/Exit");
}

void SettingPanel::Init() {
    PopupPanel::Init();
    if (RewardBtn) RewardBtn->AddListener([this] { RewardBtnCB(); });
    if (QuestionBtn) QuestionBtn->AddListener([this] { QuestionBtnCB(); });
    if (Debug1Btn) Debug1Btn->AddListener([this] { Debug1BtnCB(); });
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
    if (ExitBtn) {
        ExitBtn->AddListener([this] { ExitBtnCB(); });
        // The exit button is shown only in the main scene, and this is decided anew at each Init.
        ExitBtn->node()->SetActive(SceneControl::CurrentScene == SceneType::MainScene);
    }
    // The sliders get their stored values before the change handlers are attached below, so that
    // filling the view is not taken for a move by the player. Without a player record they keep
    // their current positions.
    if (const PlayerInfo* player = DataContral::playerData.get()) {
        if (MusicSld) MusicSld->SetValue(player->MusicScale, false);
        if (SFXSld) SFXSld->SetValue(player->SFXScale, false);
    }
    if (MusicSld) MusicSld->AddListener([this](float v) { OnMusicChange(v); });
    if (SFXSld) SFXSld->AddListener([this](float v) { OnSFXChange(v); });
}

void SettingPanel::Close() {
    PopupPanel::Close();
    for (gc::Button* b : {RewardBtn.Get(), QuestionBtn.Get(), Debug1Btn.Get(), CloseBtn.Get(), ExitBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void SettingPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<SettingPanel>();
}

// The new value goes into the record first and the audio control is told to refresh afterwards.
// Nothing is written to storage here; the change stays in the record in memory.
void SettingPanel::OnMusicChange(float v) {
    if (!DataContral::playerData) return;
    DataContral::playerData->MusicScale = v;
    if (AudioControl::Inst) AudioControl::Inst->RefreshMusicScale();
}

void SettingPanel::OnSFXChange(float v) {
    if (!DataContral::playerData) return;
    DataContral::playerData->SFXScale = v;
    if (AudioControl::Inst) AudioControl::Inst->RefreshSFXScale();
}

// The code panel is added before this one closes, and without a UI root neither happens.
void SettingPanel::RewardBtnCB() {
    if (!UIRoot::Inst) return;
    UIRoot::Inst->Add<CDKEYPanel>();
    UIRoot::Inst->Close<SettingPanel>();
}

void SettingPanel::ExitBtnCB() {
    if (!UIRoot::Inst) return;
    UIRoot::Inst->Close<SettingPanel>();
    // Leaving a fight counts as losing it.
    if (GameControl::Inst) GameControl::Inst->EndGame(false);
}

// There is no feedback service yet: the button says so, as the bar's unopened pages do.
void SettingPanel::QuestionBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show(Texts::Get(BottomRoot::kNotOpen), nullptr);
}

// The first two presses only count. The third sets the counter back to 0, so another three are
// needed for the next attempt, and it wipes the data only when the debug flag is on; otherwise it
// has no visible effect.
void SettingPanel::Debug1BtnCB() {
    if (++time1 < 3) return;
    time1 = 0;
    if (!DataContral::IsDebug) return;
    DataContral::CleanData();
    if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show(Texts::Get(kResetDone), nullptr);
}
