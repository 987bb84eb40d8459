/*
 * Picks what the process does from the parsed options and turns the result into its exit code. The
 * bot, events, save and replay commands each run in place of the normal game, tested in that
 * order, so the first one set wins.
 */
#include "app/BootTimes.h"
#include "app/BotCommand.h"
#include "app/CommandLine.h"
#include "app/EventsCommand.h"
#include "app/GameApp.h"
#include "app/Replayer.h"
#include "app/SaveCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    BootTimes::Mark("main");
    Options options;
    // A returned code means the command line already settled the outcome, so the program ends with
    // it.
    if (auto code = ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *code;
    if (options.bot) return BotCommand::Run(options, std::cout, std::cerr);
    if (options.events) return EventsCommand::Run(options, std::cout, std::cerr);
    if (options.saveAction != Options::SaveAction::None) return SaveCommand::Run(options, std::cout, std::cerr);
    if (!options.replay.empty()) return Replayer::Run(options, std::cout, std::cerr);
    GameApp app;
    if (!app.Boot(options, std::cerr)) return 1;
    const int code = app.Run(options, std::cerr);
    app.Shutdown();
    return code;
}
