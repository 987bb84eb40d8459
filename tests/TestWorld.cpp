#include "TestWorld.h"

#include "app/ComponentTypes.h"
#include "core/EvtDispatcher.h"
#include "platform/Application.h"
#include "platform/EventSystem.h"
#include "platform/Gestures.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/RenderSystem.h"
#include "platform/Settings.h"

#include <algorithm>

void TestWorld::SetUp() {
    gc::Engine::Inst().Shutdown();
    gc::Time::Reset();
    gc::Application::Reset();
    gc::Input::Reset();
    gc::EventSystem::Install();
    gc::EventSystem::Reset();
    gc::Gestures::Reset();
    gc::RenderSystem::Install();
    gc::RenderSystem::UseBackend(nullptr);
    gc::Random::Seed(12345);
    gc::Settings::Clear();
    EvtDispatcher::RemoveAllListener();
    RegisterComponentTypes();
    RegisterAutomationKeys();
    gc::Log::SetEchoToStderr(false);
    hook_ = gc::Log::AddHook([this](gc::Log::Level, std::string_view line) { lines_.emplace_back(line); });
}

void TestWorld::TearDown() {
    gc::Engine::Inst().Shutdown();
    EvtDispatcher::RemoveAllListener();
    gc::Log::RemoveHook(hook_);
}

void TestWorld::Frames(int n) {
    for (int i = 0; i < n; ++i) gc::Engine::Inst().Frame(1.0f / 60.0f);
}

bool TestWorld::Logged(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}
