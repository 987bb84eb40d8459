/*
 * Moves the saved records between the save folder and JSON text, and reports how each one reads.
 * Run prepares the data folder and picks one action. Export and Check open the store read-only and
 * go through ReadStored, while Import tests the whole file in stages and writes once, through
 * DataContral::SaveRecords. One table of keys and factories, StoredRecords, drives all three
 * actions.
 */
#include "app/SaveCommand.h"

#include "app/GameApp.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/save/GameInfo.h"
#include "core/save/PlayerInfo.h"
#include "core/save/TapTapInfo.h"
#include "platform/Paths.h"
#include "platform/SaveStore.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// A record's key in the store with a factory for a fresh instance, which starts at its defaults
// and is then filled by reading.
struct StoredRecord {
    const char* key;
    std::function<std::unique_ptr<BaseSaveInfo>()> make;
};

// A record added here is exported, imported and checked without further code, but Import's refusal
// texts spell out the key names separately.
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
    // The hint hangs on the word "damaged" in the store's error text, so rewording that error
    // would silently drop it.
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
    // Three outcomes are kept apart: a failed load is Unreadable, a good load without text means
    // the record was never saved and leaves it at its defaults, and text that does not parse is
    // Unreadable too.
    const gc::SaveStore::Loaded loaded = store.Load(key);
    if (!loaded.ok) return {Reading::Unreadable, "cannot be read: " + loaded.error};
    if (!loaded.text) return {Reading::Missing, {}};
    std::string why;
    if (!DataContral::ParseRecord(*loaded.text, record, key, &why)) return {Reading::Unreadable, "damaged: " + why};
    return {Reading::Read, {}};
}

// Bounds of what an imported document may hold. The records the game writes are a few kilobytes,
// their longest lists a few dozen entries, their deepest nesting six levels.
constexpr std::uintmax_t kMaxImportBytes = 1 << 20;
constexpr std::size_t kMaxEntries = 1000;
constexpr int kMaxDepth = 16;

// What in value (found at where) lies beyond anything the game keeps; empty when nothing does.
std::string Beyond(const nlohmann::json& value, const std::string& where, int depth) {
    // Numbers, strings, booleans and null hold nothing further, so the recursion ends at them and
    // they count towards no depth limit.
    if (!value.is_structured()) return {};
    // The document itself is depth 0, so a container at depth 16 still passes and one at depth 17
    // is refused. Testing before descending also bounds the recursion.
    if (depth > kMaxDepth) return where + " is nested more than " + std::to_string(kMaxDepth) + " levels deep";
    if (value.size() > kMaxEntries)
        return where + " holds " + std::to_string(value.size()) + " entries (at most " + std::to_string(kMaxEntries) + ")";
    std::size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        // Builds a path for the message, such as "the document.PlayerInfo.WorldInfos[0]", so the
        // user can find the offending place.
        const std::string inner = value.is_object() ? where + "." + it.key() : where + "[" + std::to_string(i) + "]";
        if (std::string why = Beyond(*it, inner, depth + 1); !why.empty()) return why;
    }
    return {};
}

// The values of the player record that have a range in the game: the wallet, the reward boxes,
// and the level records the campaign can use.
std::string OutOfRange(const nlohmann::json& player) {
    // Only values of the expected shape are tested here. Anything missing or of another type is
    // passed over and left to ReadRecord, which runs later on the same document.
    const auto worlds = player.find("WorldInfos");
    if (worlds == player.end() || !worlds->is_array()) return {};
    for (const auto& world : *worlds) {
        if (!world.is_object()) continue;
        if (const auto currency = world.find("Currency"); currency != world.end() && currency->is_array())
            for (const auto& amount : *currency)
                if (amount.is_number() && !(amount.get<double>() >= 0 && amount.get<double>() <= Const::MaxCurrency))
                    return "a wallet amount of " + amount.dump() + " is outside 0 to 1e15";
        const auto levels = world.find("LevelInfos");
        if (levels == world.end() || !levels->is_array()) continue;
        // MaxLevelIndex is the last valid index, counted from 0, so the number of levels is one
        // more: a last index of 9 would allow 10 records.
        if (levels->size() > static_cast<std::size_t>(Const::MaxLevelIndex + 1))
            return std::to_string(levels->size()) + " level records, but the campaign has " +
                   std::to_string(Const::MaxLevelIndex + 1) + " levels";
        for (const auto& level : *levels) {
            // level.end() stands for "no boxes" when the level is not an object, so one comparison
            // covers both that case and a missing PartState.
            const auto boxes = level.is_object() ? level.find("PartState") : level.end();
            if (boxes == level.end() || !boxes->is_array()) continue;
            for (const auto& box : *boxes)
                if (box.is_number() && box != -1 && box != 0 && box != 1)
                    return "a reward box state of " + box.dump() + " (it is -1, 0 or 1)";
        }
    }
    return {};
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
    // Reached only for SaveAction::None, which main does not route here.
    return 2;
}

// One unreadable record fails the whole document, so an export is never partial. On false, doc may
// already hold the records read before the failing one, so callers must not use it.
bool SaveCommand::ReadDocument(nlohmann::json& doc, std::ostream& err) {
    gc::SaveStore store;
    if (!OpenReadOnly(store, err)) return false;
    doc = nlohmann::json::object();
    for (const StoredRecord& stored : StoredRecords()) {
        const auto record = stored.make();
        if (const Reading r = ReadStored(store, stored.key, *record); r.state == Reading::Unreadable) {
            err << "gearcar: " << stored.key << " " << r.why
                << "\n(the game restores it from its last good copy at its next start)\n";
            return false;
        }
        doc[stored.key] = record->ToJson();
    }
    return true;
}

int SaveCommand::Export(std::ostream& out, std::ostream& err) {
    nlohmann::json doc;
    if (!ReadDocument(doc, err)) return 1;
    out << doc.dump(2) << "\n";
    return 0;
}

// The order matters: size, syntax, shape, ranges and the reading of each record are all settled
// before SaveRecords is called, so every refusal leaves the stored records as they were.
int SaveCommand::Import(const std::string& file, std::ostream& out, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "gearcar: cannot read " << file << "\n";
        return 1;
    }
    auto refuse = [&](const std::string& why) {
        err << "gearcar: " << file << " is refused and nothing was changed: " << why << "\n";
        return 1;
    };
    // On an error file_size returns the largest uintmax_t value, which would look like a huge
    // file; !ec keeps that from being reported as one. Input whose size cannot be asked for is
    // measured after reading instead.
    if (std::error_code ec; std::filesystem::file_size(file, ec) > kMaxImportBytes && !ec)
        return refuse("it is larger than 1 MiB, and a save is a few kilobytes");
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().size() > kMaxImportBytes) return refuse("it is larger than 1 MiB, and a save is a few kilobytes");
    // With exceptions turned off by the last argument, bad text gives a discarded value rather
    // than a throw, and the next line tests for it.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) return refuse("it is not valid JSON text");
    if (!doc.is_object()) return refuse("it must be one JSON object keyed \"GameInfo\", \"PlayerInfo\", \"TapTapInfo\"");
    if (std::string why = Beyond(doc, "the document", 0); !why.empty()) return refuse(why);
    if (const auto player = doc.find(PlayerInfo::SaveKey); player != doc.end() && player->is_object())
        if (std::string why = OutOfRange(*player); !why.empty()) return refuse(why);
    // named holds raw pointers to objects that records owns. Growing records moves the unique_ptrs
    // but not the objects, so the pointers stay valid as long as records lives, which must be
    // until SaveRecords returns.
    std::vector<std::unique_ptr<BaseSaveInfo>> records;
    std::vector<DataContral::NamedRecord> named;
    for (const StoredRecord& stored : StoredRecords()) {
        const auto it = doc.find(stored.key);
        // A record that is absent or null is left out of the import, so a document may hold just
        // one of the three.
        if (it == doc.end() || it->is_null()) continue;
        records.push_back(stored.make());
        std::string why;
        if (!DataContral::ReadRecord(*it, *records.back(), stored.key, &why)) return refuse(why);
        named.emplace_back(stored.key, records.back().get());
    }
    if (named.empty()) return refuse("it holds none of \"GameInfo\", \"PlayerInfo\", \"TapTapInfo\"");
    if (!DataContral::SaveRecords(named, DataContral::Durability::Synced)) {
        err << "gearcar: the records could not be stored (see above); nothing was changed\n";
        return 1;
    }
    out << "imported";
    for (const auto& [key, record] : named) out << " " << key;
    out << "\n";
    return 0;
}

// Unlike export, this goes on after an unreadable record, so one run reports them all. A record
// not saved yet is no failure, and records kept aside are mentioned without changing the exit
// code.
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
