/*
 * Turns the program's arguments into an Options value with CLI11, or into an exit code when the
 * run should stop at once. The validators check the text of an argument before CLI11 stores it, so
 * the callbacks can convert without checking again. ParseCommandLine declares the options and
 * subcommands first, then parses, then tests what the declarations can't express, and last copies
 * which subcommand was given into options. The declarations hold references into the caller's
 * options, so the fields are filled during the parse itself.
 */
#include "app/CommandLine.h"

#include "core/Const.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>

namespace {

// Decimal digits only, no sign, at most max: CLI11's own number checks would take "-1" for a
// seed by wrapping it, and name the range of a double in their message.
template <class T>
CLI::Validator WholeNumber(T max) {
    // CLI11 takes an empty string from a validator as success and other text as the error message.
    // The last argument is the range shown in the help, so WholeNumber(100000) shows 0..100000.
    return CLI::Validator(
        [max](std::string& text) -> std::string {
            T value{};
            const char* end = text.data() + text.size();
            const auto [at, ec] = std::from_chars(text.data(), end, value);
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            // Each test catches something else: from_chars accepts a minus sign for signed types,
            // which the digit test refuses; ec reports a number too large for T; at stops short of
            // end in "12x"; and max matters where it is below the limit of T, as with 100000 in an
            // int.
            if (!digits || ec != std::errc() || at != end || value > max)
                return "must be a whole number from 0 to " + std::to_string(max) + ", not \"" + text + "\"";
            return {};
        },
        "0.." + std::to_string(max));
}

// "A-B": a range of level numbers from 1 to the last level, A not above B.
CLI::Validator LevelRange() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const int last = Const::MaxLevelIndex + 1;
            const auto dash = text.find('-');
            int a = 0, b = 0;
            const auto read = [](const std::string& part, int& value) {
                const char* end = part.data() + part.size();
                const auto [at, ec] = std::from_chars(part.data(), end, value);
                return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos && ec == std::errc() &&
                       at == end;
            };
            // The dash test must come first, since the substr calls need a real position. "3-7"
            // reads as 3 and 7; "-3" fails on its empty first part, "3-7-9" on the dash left in
            // "7-9", and "7-3" because A is above B.
            if (dash == std::string::npos || !read(text.substr(0, dash), a) || !read(text.substr(dash + 1), b) || a < 1 ||
                b > last || a > b)
                return "must be two level numbers A-B with 1 <= A <= B <= " + std::to_string(last) + ", not \"" + text +
                       "\"";
            return {};
        },
        "A-B");
}

// Adds the bot's subcommand and its options.
CLI::App* AddBotCommand(CLI::App& app, Options& options) {
    // The callbacks below keep a reference to this object and run during the parse, after this
    // function has returned. It must therefore be part of the caller's options and not a local
    // copy.
    BotOptions& bot = options.botOptions;
    auto* cmd = app.add_subcommand(
        "bot", "Play levels headless through the touch path by a strategy and write a balance report (JSON and HTML)");
    const int last = Const::MaxLevelIndex + 1;
    // One level is stored as a range of one: --level 3 sets both ends to 3. The check refuses 0,
    // so firstLevel stays 0 only when no level was given, which ParseCommandLine relies on.
    auto* level = cmd->add_option_function<int>(
                         "--level", [&bot](int n) { bot.firstLevel = bot.lastLevel = n; }, "Play this level (1 to 11)")
                      ->check(CLI::Range(1, last));
    auto* levels = cmd->add_option_function<std::string>(
                          "--levels",
                          [&bot](const std::string& text) {
                              // LevelRange has already passed the text, so the dash is there and
                              // both stoi calls get digits that fit an int: "4-6" gives 4 and 6.
                              const auto dash = text.find('-');
                              bot.firstLevel = std::stoi(text.substr(0, dash));
                              bot.lastLevel = std::stoi(text.substr(dash + 1));
                          },
                          "Play the levels A to B, each on its own")
                       ->check(LevelRange());
    auto* campaign = cmd->add_flag("--campaign", bot.campaign,
                                   "Play the campaign from a new save, level after level, once upgrading in the "
                                   "workshop between levels and once without upgrades");
    // excludes returns the option it is called on, so both calls here apply to level. With the
    // next line, each pair of the three ways to choose levels is ruled out.
    level->excludes(levels)->excludes(campaign);
    levels->excludes(campaign);
    cmd->add_option("--runs", bot.runs, "Runs per level (per bot in a campaign)")->check(CLI::Range(1, 1000));
    cmd->add_option("--seed", bot.seed, "Seed of the first run; every run's seed follows from it")
        ->check(WholeNumber(std::numeric_limits<std::uint64_t>::max()));
    cmd->add_option("--strategy", bot.strategy, "How the bot buys and places gears")
        ->check(CLI::IsMember({"greedy", "random", "tutorial"}));
    auto* budget = cmd->add_option("--budget", bot.budget,
                                   "Coins the bot spends on upgrades in the workshop before each level (level runs)")
                       ->check(WholeNumber(static_cast<long long>(Const::MaxCurrency)));
    budget->excludes(campaign);
    cmd->add_flag("--videos", bot.videos, "Watch the rewarded videos offered (revival, double reward); default: decline");
    cmd->add_option("--report", bot.reportDir, "Write the report (balance.json, balance.html) into this folder");
    // The range starts at 1, so the default 0 can only mean that --jobs was not given.
    cmd->add_option("--jobs", bot.jobs, "Runs played at once (default: one per processor the program may use)")
        ->check(CLI::Range(1, 256));
    cmd->add_option("--save-dir", options.saveDir,
                    "Folder for the runs' saves and logs, one subfolder a run (default: a temporary folder, removed)");
    cmd->add_option("--settings", options.settingsFile, "Settings file to use instead of the user's settings.json")
        ->check(CLI::ExistingFile);
    return cmd;
}

} // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err) {
    CLI::App app{"齿轮战车 (Gear Chariot) — build a gear board on an armoured car and fight through the street.",
                 "gearcar"};
    app.add_flag("--headless", options.headless, "Run without a window, at a fixed 1/60 s frame time");
    app.add_option("--frames", options.frames, "Quit after this many frames")
        ->check(WholeNumber(std::numeric_limits<long long>::max()));
    // The field is an optional, so a run without --seed stays distinct from one with --seed 0.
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
    app.add_option("--check-every", options.checkEvery,
                   "Frames between the checkpoints of a recording (default 60; 1 checks every frame)")
        ->check(WholeNumber(100000))
        ->check(CLI::Range(1, 100000));
    auto* replay = app.add_option("--replay", options.replay,
                                  "Play a recording headless and report whether the game's state matches it at "
                                  "every checkpoint (exit code 0: it does, 4: it differs, 3: the file does not read)")
                       ->check(CLI::ExistingFile);
    // get_option throws for a name that is not declared yet, so this loop has to follow the
    // declarations of the options it lists. --headless is left out because a replay needs it.
    for (const char* other :
         {"--drive", "--seed", "--scene", "--settings", "--save-dir", "--frames", "--screenshot", "--check-every"})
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
    // CLI11 does not by default look up an option written after a subcommand's name in the parent,
    // so these are declared again on each subcommand. They fill the same fields as the main ones.
    for (CLI::App* cmd : {exportCmd, importCmd, checkCmd, eventsCmd}) {
        cmd->add_option("--save-dir", options.saveDir, "Folder of the saves (default: the user-data folder)");
        cmd->add_option("--settings", options.settingsFile, "Settings file to use instead of the user's settings.json")
            ->check(CLI::ExistingFile);
    }
    auto* botCmd = AddBotCommand(app, options);
    try {
        app.parse(argc, argv);
        // Thrown inside the try so that it ends in the ParseError handler below, with the same
        // message form and exit code 2 as a bad argument.
        if (*botCmd && !options.botOptions.campaign && options.botOptions.firstLevel == 0)
            throw CLI::ValidationError("bot", "give --level N, --levels A-B or --campaign");
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler must stand first; otherwise --help
        // would print to err and return 2.
        out << (botCmd->parsed() ? botCmd->help() : app.help());
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "gearcar: " << e.what() << "\n\n" << (botCmd->parsed() ? botCmd->help() : app.help());
        return 2;
    }
    // --replay does not switch headless on by itself, and this is tested after the parse, when
    // both fields are final.
    if (!options.replay.empty() && !options.headless) {
        err << "gearcar: --replay plays headless: add --headless\n\n" << app.help();
        return 2;
    }
    // An App converts to true when its subcommand was among the arguments. save requires exactly
    // one subcommand, so at most one of these three lines takes effect.
    if (*exportCmd) options.saveAction = Options::SaveAction::Export;
    if (*importCmd) options.saveAction = Options::SaveAction::Import;
    if (*checkCmd) options.saveAction = Options::SaveAction::Check;
    options.events = static_cast<bool>(*eventsCmd);
    options.bot = static_cast<bool>(*botCmd);
    return std::nullopt;
}
