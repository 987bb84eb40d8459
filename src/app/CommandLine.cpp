#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>

namespace {

// Decimal digits only, no sign, at most max: CLI11's own number checks would take "-1" for a
// seed by wrapping it, and name the range of a double in their message.
template <class T>
CLI::Validator WholeNumber(T max) {
    return CLI::Validator(
        [max](std::string& text) -> std::string {
            T value{};
            const char* end = text.data() + text.size();
            const auto [at, ec] = std::from_chars(text.data(), end, value);
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || ec != std::errc() || at != end || value > max)
                return "must be a whole number from 0 to " + std::to_string(max) + ", not \"" + text + "\"";
            return {};
        },
        "0.." + std::to_string(max));
}

} // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err) {
    CLI::App app{"齿轮战车 (Gear Chariot) — build a gear board on an armoured car and fight through the street.",
                 "gearcar"};
    app.add_flag("--headless", options.headless, "Run without a window, at a fixed 1/60 s frame time");
    app.add_option("--frames", options.frames, "Quit after this many frames")
        ->check(WholeNumber(std::numeric_limits<long long>::max()));
    app.add_option("--seed", options.seed, "Seed of all game randomness (a run with one seed repeats exactly)")
        ->check(WholeNumber(std::numeric_limits<std::uint64_t>::max()));
    app.add_flag("--drive", options.drive,
                 "Automation driver: JSON requests on standard input, one answer line each on standard output");
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file before quitting");
    app.add_option("--save-dir", options.saveDir, "Folder for saves and the log (default: the user-data folder)");
    app.add_option("--settings", options.settingsFile, "Settings file to use instead of the user's settings.json")
        ->check(CLI::ExistingFile);
    app.add_option("--scene", options.scene, "Start in this scene instead of the boot scene (\"Demo\" shows the engine demo, \"Widgets\" the widget gallery)");
    auto* record = app.add_option("--record", options.record,
                                  "Record the run (seed, settings, save, every input and checkpoints of the state) "
                                  "to this file, for --replay");
    auto* replay = app.add_option("--replay", options.replay,
                                  "Play a recording headless and report whether the game's state matches it at "
                                  "every checkpoint (exit code 0: it does, 4: it differs, 3: the file does not read)")
                       ->check(CLI::ExistingFile);
    for (const char* other : {"--drive", "--seed", "--scene", "--settings", "--save-dir", "--frames", "--screenshot"})
        replay->excludes(app.get_option(other));
    replay->excludes(record);
    auto* save = app.add_subcommand("save", "Work on the saved progress instead of running the game");
    save->require_subcommand(1);
    auto* exportCmd = save->add_subcommand("export", "Print the saved records as one JSON document on standard output");
    auto* importCmd = save->add_subcommand(
        "import", "Replace saved records by those of a JSON document like the one export prints (refused whole when "
                  "any record does not read)");
    importCmd->add_option("FILE", options.importFile, "The JSON document")->required();
    auto* checkCmd = save->add_subcommand("check", "Read every saved record; exit 0 when all of them read");
    auto* eventsCmd = app.add_subcommand("events", "Print the recorded analytics events, one JSON object a line");
    for (CLI::App* cmd : {exportCmd, importCmd, checkCmd, eventsCmd}) {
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
    if (!options.replay.empty() && !options.headless) {
        err << "gearcar: --replay plays headless: add --headless\n\n" << app.help();
        return 2;
    }
    if (*exportCmd) options.saveAction = Options::SaveAction::Export;
    if (*importCmd) options.saveAction = Options::SaveAction::Import;
    if (*checkCmd) options.saveAction = Options::SaveAction::Check;
    options.events = static_cast<bool>(*eventsCmd);
    return std::nullopt;
}
