#pragma once
// `gearcar events [--save-dir DIR]`: prints the analytics event log of the save folder, older
// events first, one JSON object a line. Damaged lines are named on err and skipped. Exit code
// 0 when every line read (or nothing is recorded), 1 when the folder is missing or a line was
// damaged.
#include "app/CommandLine.h"

#include <ostream>

class EventsCommand {
public:
    static int Run(const Options& options, std::ostream& out, std::ostream& err);
};
