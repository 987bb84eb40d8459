#pragma once
// `gearcar save export|import FILE|check`: the saved records outside the game.
//   export  prints GameInfo, PlayerInfo and TapTapInfo as one JSON document keyed by record name
//           (a record not saved yet is shown at its defaults);
//   import  reads such a document with the same merge as the game's start and stores the records
//           it holds in one transaction; a document that does not read is refused and nothing
//           changes;
//   check   reads every record and says how each one reads.
// Exit code 0 when the command did its work, 1 when it failed (with the reason on err).
#include "app/CommandLine.h"

#include <nlohmann/json.hpp>
#include <ostream>

class SaveCommand {
public:
    static int Run(const Options& options, std::ostream& out, std::ostream& err);
    // The document export prints, read from the save folder in use; false with the reason on err.
    static bool ReadDocument(nlohmann::json& doc, std::ostream& err);

private:
    static int Export(std::ostream& out, std::ostream& err);
    static int Import(const std::string& file, std::ostream& out, std::ostream& err);
    static int Check(std::ostream& out, std::ostream& err);
};
