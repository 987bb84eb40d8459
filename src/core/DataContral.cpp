#include "core/DataContral.h"

#include "platform/Log.h"
#include "platform/Paths.h"

std::string DataContral::GetStreamingAssetsPath() { return gc::Paths::AssetsDir(); }

void DataContral::LoadGameConfigurations(const std::string&, std::function<void()> InitFinishCB) {
    gc::Log::Info("LoadGameConfigurations [placeholder: the configuration tables are not built yet]");
    if (InitFinishCB) InitFinishCB();
}

void DataContral::LoadData(std::function<void()> InitFinishCB) {
    const std::string unusedPath = GetStreamingAssetsPath() + "/GameConfigurations.bin";
    gc::Log::Info("LoadData");
    gc::Log::Info("Load Config/ResourcesConfig [placeholder: the resources asset is not built yet]");
    LoadGameConfigurations(unusedPath, [cb = std::move(InitFinishCB)] {
        gc::Log::Info("Load GameInfo [placeholder: the save records are not built yet]");
        gc::Log::Info("GameModel [placeholder: the game model is not built yet]");
        gc::Log::Info("Load PlayerInfo [placeholder: the save records are not built yet]");
        gc::Log::Info("PlayerModel [placeholder: the progression models are not built yet]");
        gc::Log::Info("Player LaterInit [placeholder: the progression models are not built yet]");
        if (cb) cb();
    });
}
