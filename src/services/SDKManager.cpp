#include "services/SDKManager.h"

#include "platform/Log.h"
#include "platform/Settings.h"

void SDKManager::Init() {
    gc::Log::Info("SDKManager Init [placeholder: no ad service yet, ready at once]");
    isReadey_ = true;
}

void SDKManager::ShowRewardAD(const std::string& evtName, std::function<void(bool)> callback) {
    const std::string mode = gc::Settings::GetString("ads.mode", "ready");
    gc::Log::Info("ShowRewardAD " + evtName + " [placeholder: no video, ads.mode " + mode + "]");
    if (callback) callback(mode == "ready");
}

void SDKManager::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::string line = "SendEvent " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    gc::Log::Info(line);
}
