// gearcar-tables: turns the text tables under data/tables into the configuration document,
// checks them, and shows what a document holds.
//   gearcar-tables build DIR OUT   check the tables in DIR and write the document to OUT
//   gearcar-tables check DIR       check the tables in DIR
//   gearcar-tables dump FILE       print a document as JSON, one key per table
#include "core/config/GameConfigurations.h"
#include "core/config/GameConfigurationsChecker.h"
#include "core/config/GameConfigurationsHelper.h"
#include "core/config/ResourcesConfig.h"
#include "platform/Paths.h"
#include "platform/ProtoCodec.h"
#include "platform/Resources.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Loads and checks the tables; prints every fault. True when there were none.
bool LoadChecked(const std::string& dir, GameConfigurations& doc) {
    ConfigSourceMap sources;
    std::vector<ConfigFault> faults;
    // Faults are collected rather than stopping at the first, so one run reports problems from
    // loading, resources and checking together.
    GameConfigurationsHelper::LoadTables(dir, doc, sources, faults);
    ResourcesConfig resources;
    std::string error;
    const bool haveResources = ResourcesConfig::Load(resources, error);
    // An unreadable resources file counts as a fault itself. The checker then gets a null pointer
    // and still checks the tables.
    if (!haveResources) faults.push_back({gc::Paths::AssetsDir() + "/" + ResourcesConfig::AssetFile, error});
    for (const ConfigFault& fault : GameConfigurationsChecker(doc, haveResources ? &resources : nullptr, &sources).Check())
        faults.push_back(fault);
    for (const ConfigFault& fault : faults) std::cerr << fault.ToString() << "\n";
    if (!faults.empty()) std::cerr << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in " << dir << "\n";
    return faults.empty();
}

std::string Summary(const GameConfigurations& doc) {
    std::size_t rows = 0;
    // The visitor receives a descriptor per table whose Rows is a pointer to member, so the same
    // lambda sums tables of different row types.
    GameConfigurations::VisitTables([&](auto table) { rows += (doc.*table.Rows).size(); });
    // The table count is written out by hand and has to be updated when a table is added or
    // removed.
    return std::to_string(rows) + " rows in 19 tables";
}

int Build(const std::string& dir, const std::string& out) {
    GameConfigurations doc;
    if (!LoadChecked(dir, doc)) return 1;
    std::string bytes, error;
    // The document is encoded in memory first, so an encoding error leaves the disk untouched.
    if (!doc.Encode(bytes, error)) {
        std::cerr << "cannot encode the document: " << error << "\n";
        return 1;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare file name has no parent folder to create. An error here does not stop the build; if
    // the folder is missing, opening the part file fails and is reported below.
    if (fs::path(out).has_parent_path()) fs::create_directories(fs::path(out).parent_path(), ec);
    // Written beside the target and renamed, so a failed build never leaves half a document.
    const std::string part = out + ".part";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The stream keeps its failed state, so this one test also catches a failed open or write.
        if (!file.flush()) {
            std::cerr << "cannot write " << part << "\n";
            return 1;
        }
    }
    // Replaces an existing target, and resets the error code, so nothing remains from creating the
    // folder.
    fs::rename(part, out, ec);
    if (ec) {
        std::cerr << "cannot write " << out << ": " << ec.message() << "\n";
        return 1;
    }
    std::cout << "wrote " << out << ": " << bytes.size() << " bytes, " << Summary(doc) << "\n";
    return 0;
}

int Check(const std::string& dir) {
    GameConfigurations doc;
    if (!LoadChecked(dir, doc)) return 1;
    std::cout << dir << ": ok, " << Summary(doc) << "\n";
    return 0;
}

int Dump(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    nlohmann::json tree;
    std::string error;
    if (!gc::ProtoCodec::Decode(GameConfigurations::MessageType, bytes.str(), tree, error)) {
        std::cerr << path << ": " << error << "\n";
        return 1;
    }
    // Text that is not valid UTF-8 is printed with replacement characters instead of throwing, and
    // non-ASCII text stays readable rather than escaped.
    std::cout << tree.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds, checks and shows the configuration document of 齿轮战车."};
    // Exactly one subcommand must be given, which is why the end of main can fall through to Dump
    // without a test.
    app.require_subcommand(1);
    std::string assets;
    app.add_option("--assets", assets, "assets folder holding Config/ResourcesConfig.json");
    // build and check share dir, which works because just one of them runs.
    std::string dir, out, file;
    auto* build = app.add_subcommand("build", "check the tables in DIR and write the document to OUT");
    build->add_option("DIR", dir, "folder of <Table>.tsv files")->required();
    build->add_option("OUT", out, "document to write (GameConfigurations.bin)")->required();
    auto* check = app.add_subcommand("check", "check the tables in DIR");
    check->add_option("DIR", dir, "folder of <Table>.tsv files")->required();
    auto* dump = app.add_subcommand("dump", "print a document as JSON");
    dump->add_option("FILE", file, "document to read")->required();
    // On a parse error or a help request this macro returns from main with the parser's exit code.
    CLI11_PARSE(app, argc, argv);
    // Must come before the commands run, because checking the tables loads the resources file from
    // the assets folder.
    if (!assets.empty()) gc::Paths::SetAssetsDir(assets);
    if (*build) return Build(dir, out);
    if (*check) return Check(dir);
    return Dump(file);
}
