#include "app/SaveCommand.h"

#include "app/GameApp.h"
#include "core/DataContral.h"
#include "core/save/GameInfo.h"
#include "core/save/PlayerInfo.h"
#include "core/save/TapTapInfo.h"
#include "platform/Paths.h"
#include "platform/SaveStore.h"

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

struct StoredRecord {
    const char* key;
    std::function<std::unique_ptr<BaseSaveInfo>()> make;
};

const std::vector<StoredRecord>& StoredRecords() {
    static const std::vector<StoredRecord> records{
        {GameInfo::SaveKey, [] { return std::make_unique<GameInfo>(); }},
        {PlayerInfo::SaveKey, [] { return std::make_unique<PlayerInfo>(); }},
        {TapTapInfo::SaveKey, [] { return std::make_unique<TapTapInfo>(); }},
    };
    return records;
}

bool OpenReadOnly(gc::SaveStore& store, std::ostream& err) {
    std::string error;
    if (store.Open(gc::Paths::UserDataDir(), gc::SaveStore::Mode::ReadOnly, &error)) return true;
    err << "gearcar: " << error << "\n";
    if (error.find("damaged") != std::string::npos)
        err << "(the game keeps the file aside and recovers every record that still verifies at its next start)\n";
    return false;
}

// How one stored record reads into record.
struct Reading {
    enum State { Missing, Read, Unreadable } state;
    std::string why;
};
Reading ReadStored(gc::SaveStore& store, const char* key, BaseSaveInfo& record) {
    const gc::SaveStore::Loaded loaded = store.Load(key);
    if (!loaded.ok) return {Reading::Unreadable, "cannot be read: " + loaded.error};
    if (!loaded.text) return {Reading::Missing, {}};
    std::string why;
    if (!DataContral::ParseRecord(*loaded.text, record, key, &why)) return {Reading::Unreadable, "damaged: " + why};
    return {Reading::Read, {}};
}

} // namespace

int SaveCommand::Run(const Options& options, std::ostream& out, std::ostream& err) {
    if (!GameApp::PrepareData(options, err)) return 1;
    switch (options.saveAction) {
    case Options::SaveAction::Export: return Export(out, err);
    case Options::SaveAction::Import: return Import(options.importFile, out, err);
    case Options::SaveAction::Check: return Check(out, err);
    case Options::SaveAction::None: break;
    }
    return 2;
}

int SaveCommand::Export(std::ostream& out, std::ostream& err) {
    gc::SaveStore store;
    if (!OpenReadOnly(store, err)) return 1;
    nlohmann::json doc = nlohmann::json::object();
    for (const StoredRecord& stored : StoredRecords()) {
        const auto record = stored.make();
        if (const Reading r = ReadStored(store, stored.key, *record); r.state == Reading::Unreadable) {
            err << "gearcar: " << stored.key << " " << r.why
                << "\n(the game restores it from its last good copy at its next start)\n";
            return 1;
        }
        doc[stored.key] = record->ToJson();
    }
    out << doc.dump(2) << "\n";
    return 0;
}

int SaveCommand::Import(const std::string& file, std::ostream& out, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "gearcar: cannot read " << file << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    auto refuse = [&](const std::string& why) {
        err << "gearcar: " << file << " is refused and nothing was changed: " << why << "\n";
        return 1;
    };
    if (doc.is_discarded()) return refuse("it is not valid JSON text");
    if (!doc.is_object()) return refuse("it must be one JSON object keyed \"GameInfo\", \"PlayerInfo\", \"TapTapInfo\"");
    std::vector<std::unique_ptr<BaseSaveInfo>> records;
    std::vector<DataContral::NamedRecord> named;
    for (const StoredRecord& stored : StoredRecords()) {
        const auto it = doc.find(stored.key);
        if (it == doc.end() || it->is_null()) continue;
        records.push_back(stored.make());
        std::string why;
        if (!DataContral::ReadRecord(*it, *records.back(), stored.key, &why)) return refuse(why);
        named.emplace_back(stored.key, records.back().get());
    }
    if (named.empty()) return refuse("it holds none of \"GameInfo\", \"PlayerInfo\", \"TapTapInfo\"");
    if (!DataContral::SaveRecords(named)) {
        err << "gearcar: the records could not be stored (see above); nothing was changed\n";
        return 1;
    }
    out << "imported";
    for (const auto& [key, record] : named) out << " " << key;
    out << "\n";
    return 0;
}

int SaveCommand::Check(std::ostream& out, std::ostream& err) {
    gc::SaveStore store;
    if (!OpenReadOnly(store, err)) return 1;
    bool allRead = true;
    for (const StoredRecord& stored : StoredRecords()) {
        const auto record = stored.make();
        const Reading r = ReadStored(store, stored.key, *record);
        out << stored.key << ": ";
        switch (r.state) {
        case Reading::Read: out << "ok\n"; break;
        case Reading::Missing: out << "not saved yet (starts at its defaults)\n"; break;
        case Reading::Unreadable:
            out << r.why << " (" << store.Copies(stored.key).size() << " earlier copies kept)\n";
            allRead = false;
            break;
        }
    }
    if (const auto kept = store.KeptAside(); !kept.empty())
        out << kept.size() << " damaged record(s) kept aside from earlier starts\n";
    return allRead ? 0 : 1;
}
