/*
 * Takes the program from its first frame to a running game as a chain in which each stage starts
 * the next. Start hands LoadData a callback, that callback asks for privacy consent if the player
 * record has none, and consent starts the IInit coroutine, which waits for the services and then
 * loads ReadyScene. State is shared and static, so it can be read without an instance and shows
 * where the chain stands.
 */
#include "app/S0.h"

#include "app/BootTimes.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/OfflineControl.h"
#include "core/SceneControl.h"
#include "fx/AudioControl.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "services/SDKManager.h"
#include "services/TapTapControl.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/LoadPanel.h"
#include "ui/panels/PrivacyPanel.h"

void S0::Awake() {
    State = BootState::Loading;
    for (const char* pool : {"Pool/Pool_OBJ", "Pool/Pool_Effect", "Pool/Pool_Sound"}) gc::Resources::Instantiate(pool);
}

void S0::Start() {
    gc::Application::SetTargetFrameRate(60);
    UIRoot::Inst->Add<LoadPanel>();
    AudioControl::Inst->Preloading();
    // ConsentStep runs from the load's callback, so nothing after it starts unless the data was
    // loaded; a false return ends the boot here.
    if (!DataContral::LoadData([this] { ConsentStep(); })) {
        gc::Log::Error("boot stopped: " + DataContral::LoadError());
        State = BootState::Failed;
        gc::Application::Quit(1);
    }
}

void S0::ConsentStep() {
    BootTimes::Mark("dataLoaded");
    if (DataContral::playerData->IsAgreePrivacy) {
        State = BootState::WaitingForServices;
        StartCoroutine(IInit());
        return;
    }
    State = BootState::WaitingForConsent;
    // The answer can come many frames later, so the callback holds a Ref and tests it before
    // starting a coroutine on this component. A refusal changes nothing: State stays
    // WaitingForConsent.
    const gc::Ref<S0> self = this;
    UIRoot::Inst->Add<PrivacyPanel>()->SetCB([self](bool agreed) {
        if (!agreed || !self) return;
        State = BootState::WaitingForServices;
        self->StartCoroutine(self->IInit());
    });
}

gc::Routine S0::IInit() {
    BootTimes::Mark("servicesStart");
    TapTapControl::Inst->Init();
    SDKManager::Inst->Init();
    while (!SDKManager::Inst->IsReadey() || !TapTapControl::Inst->IsInit()) co_await gc::NextFrame{};
    gc::Log::Info("start");
    BootTimes::Mark("servicesReady");
    OfflineControl::Inst->Init();
    AudioControl::Inst->Init();
    GameSupport::Inst->Init();
    gc::Engine::Inst().Scenes().LoadScene("ReadyScene");
    UIRoot::Inst->Add<LoadPanel>()->Show(1.5f, nullptr);
    State = BootState::Running;
    BootTimes::Mark("workshopLoad");
}
