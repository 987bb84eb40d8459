#pragma once
// The bot's balance report: from the runs' figures, per bot and level the win rate, the time to
// win, the car's hit points left, the coins earned, the kills and the damage by function, and for
// a campaign the level each run reached. Written as balance.json for machines and balance.html,
// one self-contained page with inline SVG charts, for people.
#include "app/CommandLine.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class BalanceReport {
public:
    // The report of runs (each as BotCommand::Play returns it) played with options.
    static nlohmann::json Build(const BotOptions& options, const std::vector<nlohmann::json>& runs);
    // Writes balance.json and balance.html into dir; false with the reason in error.
    static bool Write(const nlohmann::json& report, const std::string& dir, std::string* error);
    // A few lines for the terminal: each bot's win rates and the levels its campaigns reached.
    static std::string Summary(const nlohmann::json& report);
    // The page.
    static std::string Html(const nlohmann::json& report);
    // A readable name of a damage function id ("drone" for 401).
    static std::string FunctionName(const std::string& funcId);
};
