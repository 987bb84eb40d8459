/*
 * Boots the game's data and keeps its save records. LoadData reads the resources asset, then the
 * configuration document, and only when both pass does it load each record and build the model
 * over it. LoadRecord falls back from the stored text to earlier copies and then to defaults,
 * while saving goes through SaveRecords into the one store that Store opens on demand. The hub's
 * state is static, so the whole process shares it.
 */
#include "core/DataContral.h"

#include "core/Texts.h"
#include "core/config/GameConfigurationsChecker.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace {

// Keeps the first few faults of a check for the message; the rest are counted.
std::string DescribeFaults(const std::vector<ConfigFault>& faults) {
    // With 7 faults, five are listed and the text ends with "... and 2 more".
    constexpr std::size_t shown = 5;
    std::string text;
    for (std::size_t i = 0; i < faults.size() && i < shown; ++i) text += "\n  " + faults[i].ToString();
    if (faults.size() > shown) text += "\n  ... and " + std::to_string(faults.size() - shown) + " more";
    return text;
}

} // namespace

std::string DataContral::GetStreamingAssetsPath() { return gc::Paths::AssetsDir(); }

bool DataContral::LoadGameConfigurations(const std::string&, std::function<void()> InitFinishCB) {
    const auto start = std::chrono::steady_clock::now();
    std::string bytes, error;
    // Emptied before anything is read, so a failed reload leaves no older document behind.
    m_data = GameConfigurations{};
    if (!gc::Resources::LoadBytes(ConfigurationsFile, bytes, &error)) {
        loadError_ = "the configuration document cannot be read: " + error;
        return false;
    }
    // Decoded into a local that is moved into m_data only after the checks pass, so a half-read or
    // faulty document never reaches the game's readers.
    GameConfigurations doc;
    if (!GameConfigurations::Decode(bytes, doc, error)) {
        loadError_ = std::string("the configuration document ") + ConfigurationsFile + " is damaged: " + error;
        return false;
    }
    // The resource checks (enemy templates) need Config, which LoadData reads first.
    const ResourcesConfig* resources = Config.LevelConfigs.empty() ? nullptr : &Config;
    // When this is called before LoadData has filled Config, resources is null and the document is
    // checked without it.
    const auto faults = GameConfigurationsChecker(doc, resources, nullptr).Check();
    if (!faults.empty()) {
        loadError_ = std::string("the configuration document ") + ConfigurationsFile + " is incomplete (" +
                     std::to_string(faults.size()) + " faults):" + DescribeFaults(faults);
        return false;
    }
    m_data = std::move(doc);
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    gc::Log::Info("LoadGameConfigurations: " + std::to_string(bytes.size()) + " bytes, " +
                  std::to_string(m_data.m_LevelData.size()) + " levels, " + std::to_string(ms) + " ms");
    // Runs last because LoadData builds the records and models in this callback, with m_data
    // already in place.
    if (InitFinishCB) InitFinishCB();
    return true;
}

bool DataContral::LoadData(std::function<void()> InitFinishCB) {
    // Only fills the path parameter, which is ignored; the document is found through
    // ConfigurationsFile.
    const std::string unusedPath = GetStreamingAssetsPath() + "/GameConfigurations.bin";
    gc::Log::Info("LoadData");
    loadError_.clear();
    std::string error;
    if (!ResourcesConfig::Load(Config, error)) {
        loadError_ = "the resources asset cannot be read: " + error;
        return false;
    }
    // The callback runs inside this call, so the models exist when LoadData returns true. Its
    // order matters: each record is loaded before the model that takes it, and the late init waits
    // until Player is assigned, so it can reach the model through the hub.
    return LoadGameConfigurations(unusedPath, [cb = std::move(InitFinishCB)] {
        gc::Log::Info("Load GameInfo");
        gameData = Load<GameInfo>();
        gc::Log::Info("GameModel");
        Game = std::make_unique<GameModel>(gameData);
        gc::Log::Info("Load PlayerInfo");
        playerData = Load<PlayerInfo>();
        gc::Log::Info("PlayerModel");
        // Without a construction step Player stays null, yet the boot still finishes and calls cb.
        Player = NewPlayerModel ? NewPlayerModel(playerData) : nullptr;
        gc::Log::Info("Player LaterInit");
        if (Player && PlayerLaterInit) PlayerLaterInit(*Player);
        if (cb) cb();
    });
}

gc::SaveStore& DataContral::Store() {
    // The store is the one in the user-data folder: once that folder is another (a new game in the
    // same process), the old folder's store is closed, so nothing is read from or written to it.
    if (store_ && storeDir_ != gc::Paths::UserDataDir()) store_.reset();
    if (!store_) {
        storeDir_ = gc::Paths::UserDataDir();
        store_ = std::make_unique<gc::SaveStore>();
        std::string error;
        // A store that fails to open stays in store_, so later calls return it without another
        // attempt or a second warning until it is closed or the folder changes.
        if (!store_->Open(gc::Paths::UserDataDir(), gc::SaveStore::Mode::ReadWrite, &error))
            Warn(Texts::Get("save.cannotOpen"), "the save store cannot be opened: " + error);
        // One message for the player; every detail goes to the log.
        const auto& problems = store_->Problems();
        for (std::size_t i = 0; i < problems.size(); ++i) {
            if (i == 0)
                Warn(Texts::Get("save.fileDamaged"), problems[i]);
            else
                gc::Log::Warning(problems[i]);
        }
    }
    return *store_;
}

// The next call to Store opens the store again.
void DataContral::CloseStore() { store_.reset(); }

void DataContral::Warn(const std::string& forPlayer, const std::string& forLog) {
    gc::Log::Warning(forLog);
    LoadWarnings.push_back(forPlayer);
}

bool DataContral::ReadRecord(const nlohmann::json& data, BaseSaveInfo& record, const std::string& key, std::string* error) {
    if (!data.is_object()) {
        if (error) *error = key + " is not a record";
        return false;
    }
    return record.Fill(data, error, key);
}

bool DataContral::ParseRecord(const std::string& text, BaseSaveInfo& record, const std::string& key, std::string* error) {
    // The false argument makes a syntax error return a discarded value instead of throwing, so
    // damaged text reaches the fallback in LoadRecord as an ordinary failure.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        if (error) *error = key + " is not valid JSON text";
        return false;
    }
    return ReadRecord(data, record, key, error);
}

void DataContral::LoadRecord(const char* key, BaseSaveInfo& record) {
    gc::SaveStore& store = Store();
    const gc::SaveStore::Loaded loaded = store.Load(key);
    // A successful load without text means nothing is stored under the key yet, as on a first
    // start, so the defaults are saved without a warning.
    if (loaded.ok && !loaded.text) {
        record.InitDefault();
        SaveRecords({{key, &record}});
        return;
    }
    std::string why = loaded.error;
    if (loaded.ok) {
        if (ParseRecord(*loaded.text, record, key, &why)) return;
        // Set aside before a save below writes the same key, or the unreadable text would be lost.
        store.KeepAside(key, *loaded.text, why);
    }
    const std::string name = std::string("“") + key + "”";
    // The first copy that parses wins. Errors of the copies are dropped, since why must keep the
    // reason the main record failed.
    for (const std::string& copy : store.Copies(key)) {
        if (!ParseRecord(copy, record, key, nullptr)) continue;
        Warn(Texts::Get("save.recordRestored", {{"name", name}}),
             std::string("the record ") + key + " cannot be read (" + why + "); it is kept aside and its last good copy is used");
        // Written back under the key so that the next start reads it directly instead of repeating
        // the recovery.
        SaveRecords({{key, &record}});
        return;
    }
    // Needed even though the record began defaulted, because failed parses above may have filled
    // part of it.
    record.InitDefault();
    Warn(Texts::Get("save.recordReset", {{"name", name}}),
         std::string("the record ") + key + " cannot be read (" + why + ") and no good copy is left; it is kept aside and starts again from defaults");
    SaveRecords({{key, &record}});
}

bool DataContral::SaveRecords(const std::vector<NamedRecord>& records, Durability durability) {
    std::vector<gc::SaveStore::Record> texts;
    texts.reserve(records.size());
    // Each record is turned into text before the store is touched, so one Save call takes them all
    // together.
    for (const auto& [key, record] : records) texts.emplace_back(key, record->ToJson().dump());
    std::string error;
    if (Store().Save(texts, &error, durability)) return true;
    gc::Log::Error("save failed: " + error);
    return false;
}

void DataContral::SaveData(Durability durability) {
    std::vector<NamedRecord> records;
    // The records are tested separately because during LoadData gameData is set before playerData.
    if (playerData) records.emplace_back(PlayerInfo::SaveKey, playerData.get());
    if (gameData) records.emplace_back(GameInfo::SaveKey, gameData.get());
    if (!records.empty()) SaveRecords(records, durability);
}

void DataContral::CleanData() {
    // Swaps the pointers and leaves the old objects untouched, so a later SaveData writes the new
    // records and not those the models still hold.
    playerData = std::make_shared<PlayerInfo>();
    gameData = std::make_shared<GameInfo>();
    SaveData(Durability::Synced);
}
