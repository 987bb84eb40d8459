#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err) {
    CLI::App app{"齿轮战车 (Gear Chariot) — build a gear board on an armoured car and fight through the street.",
                 "gearcar"};
    app.add_flag("--headless", options.headless, "Run without a window, at a fixed 1/60 s frame time");
    app.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of all game randomness (a run with one seed repeats exactly)");
    app.add_flag("--drive", options.drive,
                 "Automation driver: JSON requests on standard input, one answer line each on standard output");
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file before quitting");
    app.add_option("--save-dir", options.saveDir, "Folder for saves and the log (default: the user-data folder)");
    app.add_option("--settings", options.settingsFile, "Settings file to use instead of the user's settings.json")
        ->check(CLI::ExistingFile);
    app.add_option("--scene", options.scene, "Start in this scene instead of the boot scene (\"Demo\" shows the engine demo, \"Widgets\" the widget gallery)");
    auto* save = app.add_subcommand("save", "Work on the saved progress instead of running the game");
    save->require_subcommand(1);
    auto* exportCmd = save->add_subcommand("export", "Print the saved records as one JSON document on standard output");
    auto* importCmd = save->add_subcommand(
        "import", "Replace saved records by those of a JSON document like the one export prints (refused whole when "
                  "any record does not read)");
    importCmd->add_option("FILE", options.importFile, "The JSON document")->required();
    auto* checkCmd = save->add_subcommand("check", "Read every saved record; exit 0 when all of them read");
    for (CLI::App* cmd : {exportCmd, importCmd, checkCmd}) {
        cmd->add_option("--save-dir", options.saveDir, "Folder of the saves (default: the user-data folder)");
        cmd->add_option("--settings", options.settingsFile, "Settings file to use instead of the user's settings.json")
            ->check(CLI::ExistingFile);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "gearcar: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    if (*exportCmd) options.saveAction = Options::SaveAction::Export;
    if (*importCmd) options.saveAction = Options::SaveAction::Import;
    if (*checkCmd) options.saveAction = Options::SaveAction::Check;
    return std::nullopt;
}
