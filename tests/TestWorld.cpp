/*
 * Brings the engine's shared state to a known start before each test and cleans up after it. SetUp
 * resets the services first, then registers component types and driver keys and begins collecting
 * log lines, which Logged searches.
 */
#include "TestWorld.h"

#include "app/ComponentTypes.h"
#include "app/DriverKeys.h"
#include "core/EvtDispatcher.h"
#include "core/SceneControl.h"
#include "platform/Application.h"
#include "platform/EventSystem.h"
#include "platform/Gestures.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/Tweens.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

void TestWorld::SetUp() {
    gc::Engine::Inst().Shutdown();
    gc::Tweens::Reset();
    gc::Physics2D::Reset();
    gc::Time::Reset();
    gc::Application::Reset();
    gc::Application::SetBrowserless(true);
    gc::Input::Reset();
    gc::EventSystem::Install();
    gc::EventSystem::Reset();
    gc::Gestures::Reset();
    gc::RenderSystem::Install();
    gc::RenderSystem::UseBackend(nullptr);
    // A fixed seed makes the random draws repeat from run to run.
    gc::Random::Seed(12345);
    gc::Screen::Reset();
    gc::Settings::Clear();
    EvtDispatcher::RemoveAllListener();
    TutorialManager::hasShow = false;
    SceneControl::CurrentScene = SceneType::ReadyScene;
    RegisterComponentTypes();
    RegisterAutomationKeys();
    gc::Log::SetEchoToStderr(false);
    // The hook captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Each line is copied into a string, as a view does not own its text.
    hook_ = gc::Log::AddHook([this](gc::Log::Level, std::string_view line) { lines_.emplace_back(line); });
}

void TestWorld::TearDown() {
    gc::Engine::Inst().Shutdown();
    EvtDispatcher::RemoveAllListener();
    gc::Log::RemoveHook(hook_);
    if (!savedAssets_.empty()) {
        gc::Paths::SetAssetsDir(savedAssets_);
        gc::Resources::ClearCache();
    }
}

gc::Node* TestWorld::BuildInScene(const std::string& templateJson) {
    std::string error;
    auto built = gc::Resources::Build(nlohmann::json::parse(templateJson), "test", error);
    EXPECT_TRUE(built) << error;
    if (!built) return nullptr;
    // The bare pointer is taken before the move; afterwards built is empty and the scene holds the
    // tree.
    gc::Node* node = built.get();
    gc::Engine::Inst().Scenes().ActiveScene().AddRoot(std::move(built));
    // Woken only once it is in the scene.
    node->NotifyActivated();
    return node;
}

void TestWorld::UseFixtureAssets() {
    // Only the first call saves the folder, so a second one cannot record the fixture folder as
    // the one to restore.
    if (savedAssets_.empty()) savedAssets_ = gc::Paths::AssetsDir();
    gc::Paths::SetAssetsDir(GEARCAR_SOURCE_DIR "/tests/fixtures/assets");
    gc::Resources::ClearCache();
}

void TestWorld::Frames(int n) {
    // 60 frames make one second of game time.
    for (int i = 0; i < n; ++i) gc::Engine::Inst().Frame(1.0f / 60.0f);
}

bool TestWorld::Logged(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}
