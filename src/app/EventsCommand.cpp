/*
 * Prints the event log of the save folder that PrepareData settles on; a failed set-up and any
 * damaged line both give exit code 1.
 */
#include "app/EventsCommand.h"

#include "app/GameApp.h"
#include "core/EventLog.h"
#include "platform/Paths.h"

int EventsCommand::Run(const Options& options, std::ostream& out, std::ostream& err) {
    if (!GameApp::PrepareData(options, err)) return 1;
    const int damaged = EventLog::Print(gc::Paths::UserDataDir(), out, err);
    if (damaged > 0) err << "gearcar: " << damaged << " damaged line(s) skipped; every other event was printed\n";
    return damaged > 0 ? 1 : 0;
}
