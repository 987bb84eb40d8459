#pragma once
// The static data hub: everything the game reads at run time hangs off it, and it lives for
// the whole run. The configuration document, the save records and the model tree join it as
// they are built.
//
// The model tree is progression code, which builds on this folder, so the hub knows the model
// classes by name only: the application hands in the construction step (NewPlayerModel,
// PlayerLaterInit), and the shortcuts into the tree are templates whose bodies are compiled
// where they are used, next to progression/PlayerModel.h.
#include "core/GameModel.h"
#include "core/config/GameConfigurations.h"
#include "core/config/ResourcesConfig.h"
#include "core/save/GameInfo.h"
#include "core/save/PlayerInfo.h"
#include "platform/SaveStore.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class PlayerModel;

class DataContral {
public:
    // The configuration document, decoded once at boot; read it through ExcleData().
    static inline GameConfigurations m_data;
    // The game clock's record and its model.
    static inline std::shared_ptr<GameInfo> gameData;
    static inline std::unique_ptr<GameModel> Game;
    // The player's record and its model (null until the boot has built it).
    static inline std::shared_ptr<PlayerInfo> playerData;
    static inline std::shared_ptr<PlayerModel> Player;
    // How the boot builds the player model over its record and runs its late init; set by the
    // application (app/ComponentTypes.cpp). Unset, LoadData builds no model.
    static inline std::function<std::shared_ptr<PlayerModel>(std::shared_ptr<PlayerInfo>)> NewPlayerModel;
    static inline std::function<void(PlayerModel&)> PlayerLaterInit;
    // Icons, names, materials and enemy templates that the tables cannot hold.
    static inline ResourcesConfig Config;

    // Debug currency buttons and the debug path of rewarded videos (setting "debug.isDebug").
    static inline bool IsDebug = false;
    // Shows every game seat's id label (setting "debug.isShowID").
    static inline bool IsShowID = false;
    // The game's chosen time scale, restored after a rewarded video.
    static inline float TimeScale = 1;

    // Messages for the player about saved data that could not be read at start (what was done
    // about it), in the order found; the interface shows them.
    static inline std::vector<std::string> LoadWarnings;

    static GameConfigurations& ExcleData() { return m_data; }

    // Shortcuts into the model tree; only while Player is set. Call them without template
    // arguments (DataContral::CurrentWorld()) from code that includes progression/PlayerModel.h.
    template <class P = PlayerModel>
    static auto& CurrentWorld() {
        return *static_cast<P&>(*Player).WorldModels[0];
    }
    template <class P = PlayerModel>
    static auto& CurrentLevelModel() {
        return CurrentWorld<P>().CurrentLevelModel();
    }
    template <class P = PlayerModel>
    static auto& MaxLevelModel() {
        return CurrentWorld<P>().MaxLevelModel();
    }
    template <class P = PlayerModel>
    static auto& EvolveSystem() {
        return *CurrentWorld<P>().EvolveSystem;
    }
    // The task chain, the shop and the equipment of the player model.
    template <class P = PlayerModel>
    static auto* GetTaskModel() {
        return static_cast<P&>(*Player).Task.get();
    }
    template <class P = PlayerModel>
    static auto* Shop() {
        return static_cast<P&>(*Player).Shop.get();
    }
    template <class P = PlayerModel>
    static auto* Equip() {
        return static_cast<P&>(*Player).Equip.get();
    }

    // Loads the configuration and the saves, builds the models, then calls InitFinishCB.
    // False, with the reason in LoadError(), when the configuration cannot be loaded; the
    // callback is not called then and the boot must stop.
    static bool LoadData(std::function<void()> InitFinishCB);
    // Loads and checks the configuration document "ExcleData/GameConfigurations" (path is not
    // used), then calls InitFinishCB if given. A missing, damaged, truncated or incomplete
    // document leaves m_data empty and returns false with the reason in LoadError().
    static bool LoadGameConfigurations(const std::string& path, std::function<void()> InitFinishCB);
    static const std::string& LoadError() { return loadError_; }
    static std::string GetStreamingAssetsPath();
    // The resource file of the configuration document.
    static constexpr const char* ConfigurationsFile = "ExcleData/GameConfigurations.bin";

    // The stored record of type T merged into a defaulted one; a missing record is created with
    // defaults and saved at once. A record that cannot be read is kept aside in the store, the
    // player is told (LoadWarnings), and the newest earlier copy that reads takes its place, or
    // the defaults when none does.
    template <class T>
    static std::shared_ptr<T> Load() {
        auto record = std::make_shared<T>();
        LoadRecord(T::SaveKey, *record);
        return record;
    }
    // The game's saves are buffered: the store hands each commit to the operating system without
    // waiting for the disk, so a crash of the game loses nothing and a power cut may take back
    // only the saves since the last synced one. The clock syncs (GameSupport: its minute's save,
    // a focus change, quit), and so do the rare saves a player asks for outright (an import, a
    // reset).
    using Durability = gc::SaveStore::Durability;
    // Stores the record under its type's key; false (and an error in the log) when it failed.
    template <class T>
    static bool Save(const T& record, Durability durability = Durability::Buffered) {
        return SaveRecords({{T::SaveKey, &record}}, durability);
    }
    // Saves playerData, then gameData (those present), together in one transaction.
    static void SaveData(Durability durability = Durability::Buffered);
    // Replaces both records by defaulted ones and saves them, synced. The models keep the old
    // records until the next start.
    static void CleanData();

    // Merges stored data into a record by the load rules; false with the reason when the data
    // does not fit. ParseRecord reads the stored text first.
    static bool ReadRecord(const nlohmann::json& data, BaseSaveInfo& record, const std::string& key, std::string* error);
    static bool ParseRecord(const std::string& text, BaseSaveInfo& record, const std::string& key, std::string* error);

    // The store in the user-data folder, opened on first use (again when the folder has changed).
    static gc::SaveStore& Store();
    static void CloseStore();

    using NamedRecord = std::pair<const char*, const BaseSaveInfo*>;
    // Writes the records in one transaction (those stored as they are already are not written).
    static bool SaveRecords(const std::vector<NamedRecord>& records, Durability durability = Durability::Buffered);

private:
    static void LoadRecord(const char* key, BaseSaveInfo& record);
    static void Warn(const std::string& forPlayer, const std::string& forLog);
    static inline std::unique_ptr<gc::SaveStore> store_;
    static inline std::string storeDir_; // the user-data folder store_ was opened in
    static inline std::string loadError_;
};
