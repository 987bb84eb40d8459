/*
 * Turns the figures of bot runs into one JSON report and renders it as terminal text and as an
 * HTML page with SVG charts. Build groups the runs by bot and averages their plays per level.
 * Summary and Html read only the finished report, so the key names written by Build and
 * LevelFigures are the contract between the two halves. The charts are strings: Frame opens the
 * svg element and draws the axis, then Bars or Curve adds the data and closes it. Levels are
 * numbered from 1 in the JSON but from 0 in the chart vectors.
 */
#include "app/BalanceReport.h"

#include "battle/WeaponHit.h"
#include "core/Const.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

using nlohmann::json;

namespace {

// MaxLevelIndex counts from 0, so adding 1 gives the number of levels. It sizes each chart column
// and bounds the level loops.
constexpr int kLevels = Const::MaxLevelIndex + 1;

// Reads anything that is not a number, null included, as 0. The charts rely on this: a mean that
// MeanOr left as null becomes a zero value and gets no bar.
double Number(const json& v) { return v.is_number() ? v.get<double>() : 0.0; }

// The number under key of object o; 0 when o lacks it (a play that ended early has no figures).
double Field(const json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() ? Number(*it) : 0.0;
}

// Null instead of 0 when there is nothing to average, so that "no wins" stays distinct from a real
// mean of 0. Html prints such a null as a dash.
json MeanOr(double sum, int n) { return n > 0 ? json(sum / n) : json(); }

// The per-level figures of one bot's plays.
json LevelFigures(const std::vector<const json*>& plays) {
    json levels = json::array();
    // Scans all plays once per level, which keeps the output in level order. A play without a
    // level reads as 0 and matches none, and a level above kLevels is dropped as well.
    for (int level = 1; level <= kLevels; ++level) {
        int n = 0, wins = 0;
        double winSeconds = 0, hpLeft = 0, coins = 0, kills = 0, damage = 0;
        // Sums damage by function id, with the id as text because JSON object keys are strings.
        std::map<std::string, double> byFunction;
        for (const json* p : plays) {
            if (p->value("level", 0) != level) continue;
            ++n;
            coins += Field(*p, "coins");
            kills += Field(*p, "kills");
            damage += Field(*p, "damage");
            if (const auto f = p->find("damageByFunction"); f != p->end() && f->is_object())
                for (auto it = f->begin(); it != f->end(); ++it) byFunction[it.key()] += Number(*it);
            // Coins, kills and damage above count for every play, won or lost. Only wins go on to
            // the time and hit-point sums below.
            if (p->value("won", false) != true) continue;
            ++wins;
            winSeconds += Field(*p, "seconds");
            const double full = Field(*p, "carFullHp");
            // A win with a missing or zero full HP adds 0 here instead of dividing by zero. It
            // still counts in wins, so it lowers the mean.
            hpLeft += full > 0 ? Field(*p, "carHp") / full : 0;
        }
        // Levels nobody played are left out, so the array can have gaps. Readers must use the
        // "level" field and not the position in the array.
        if (n == 0) continue;
        json functions = json::object();
        // Indexing the map creates a 0 for an id that did no damage, so every id in kFunctions
        // gets an entry. Damage under other ids is not carried over.
        for (const int id : WeaponHit::kFunctions) functions[std::to_string(id)] = byFunction[std::to_string(id)] / n;
        // Two divisors are in use: n for the per-play means, wins for timeToWin and hpLeft. With 4
        // plays and one win of 60 seconds, winRate is 0.25 and timeToWin is 60, not 15.
        levels.push_back({{"level", level},
                          {"plays", n},
                          {"wins", wins},
                          {"winRate", static_cast<double>(wins) / n},
                          {"timeToWin", MeanOr(winSeconds, wins)},
                          {"hpLeft", MeanOr(hpLeft, wins)},
                          {"coins", coins / n},
                          {"kills", kills / n},
                          {"damage", damage / n},
                          {"damageByFunction", functions}});
    }
    return levels;
}

// Replaces character by character in a single pass, so the ampersand of an entity just written is
// not escaped again. The single quote is left alone while the SVG markup quotes its attributes
// with it, so use the result as element text, not as an attribute value.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The fixed flag makes precision mean digits after the point. Without it, precision would count
// significant digits and large values would switch to exponent form.
std::string Fixed(double v, int digits) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(digits);
    s << v;
    return s.str();
}

// Bars wraps its index with % 11, the number of entries here, so change the two together.
const char* const kColours[] = {"#e8833a", "#3a8ee8", "#4cb050", "#c0392b", "#8e44ad", "#f1c40f",
                                "#16a085", "#7f8c8d", "#d35400", "#2c3e50", "#e91e63"};

// Chart geometry in SVG units, shared by Frame, Bars and Curve so that data lines up with the
// grid. The plot area is 240 - 32 - 28 = 180 high and, with a right margin of 8, 640 - 56 - 8 =
// 576 wide.
constexpr int kWidth = 640, kHeight = 240, kLeft = 56, kBottom = 32, kTop = 28;

// Leaves the svg element open so the caller can draw into it; the caller must append the closing
// tag.
std::string Frame(const std::string& title, double max, const std::string& unit) {
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight << "' viewBox='0 0 "
      << kWidth << ' ' << kHeight << "'>";
    s << "<text x='" << kLeft << "' y='18' font-size='14' font-weight='bold'>" << Escape(title) << "</text>";
    const int plotH = kHeight - kBottom - kTop;
    for (int i = 0; i <= 4; ++i) {
        // SVG y grows downwards, so the zero line is at 28 + 180 = 208 and the line for max is at
        // 28. The other three lines fall on the quarters between them.
        const double y = kTop + plotH - plotH * i / 4.0;
        s << "<line x1='" << kLeft << "' x2='" << kWidth - 8 << "' y1='" << y << "' y2='" << y
          << "' stroke='#ddd'/><text x='" << kLeft - 6 << "' y='" << y + 4 << "' font-size='10' text-anchor='end'>"
          << Fixed(max * i / 4, max >= 10 ? 0 : 2) << Escape(unit) << "</text>";
    }
    return s.str();
}

// Bars per level (one series, or stacked series), labelled 1 to 11 below.
std::string Bars(const std::string& title, const std::vector<std::vector<double>>& series,
                 const std::vector<std::string>& names, const std::string& unit, double fixedMax = 0) {
    // A positive fixedMax sets the scale. Otherwise the tallest stack does, which is why the
    // totals are summed over all series. Each series must hold kLevels values.
    double max = fixedMax;
    if (max <= 0) {
        for (int l = 0; l < kLevels; ++l) {
            double total = 0;
            for (const auto& s : series) total += s[static_cast<std::size_t>(l)];
            max = std::max(max, total);
        }
        // With nothing to show, the scale becomes 1, so the bar heights and axis labels never
        // divide by or multiply a zero range.
        if (max <= 0) max = 1;
    }
    std::ostringstream s;
    s << Frame(title, max, unit);
    const int plotH = kHeight - kBottom - kTop;
    const double slot = (kWidth - kLeft - 8) / static_cast<double>(kLevels);
    for (int l = 0; l < kLevels; ++l) {
        // Height already filled in this level's stack, in data units. Each later series starts on
        // top of it.
        double base = 0;
        for (std::size_t k = 0; k < series.size(); ++k) {
            const double v = series[k][static_cast<std::size_t>(l)];
            if (v <= 0) continue;
            // The rectangle is placed by its top edge, hence base + v. With max 100, base 25 and v
            // 50, h is 90 and y is 208 - 135 = 73, so the bar ends at 163, exactly where the 25
            // below it stops.
            const double h = plotH * v / max, y = kTop + plotH - plotH * (base + v) / max;
            // A bar fills the middle 70 % of its slot. The nested title element is what browsers
            // show as a tooltip. When names is not empty it must run parallel to series.
            s << "<rect x='" << kLeft + slot * l + slot * 0.15 << "' y='" << y << "' width='" << slot * 0.7 << "' height='"
              << h << "' fill='" << kColours[k % 11] << "'><title>"
              << Escape((names.empty() ? "" : names[k] + ": ") + Fixed(v, 2)) << "</title></rect>";
            base += v;
        }
        s << "<text x='" << kLeft + slot * (l + 0.5) << "' y='" << kHeight - kBottom + 14
          << "' font-size='11' text-anchor='middle'>" << l + 1 << "</text>";
    }
    s << "<text x='" << kWidth / 2 << "' y='" << kHeight - 4 << "' font-size='11' text-anchor='middle'>level</text>";
    // A single series needs no legend, as the chart title already names it.
    if (names.size() > 1) {
        double x = kLeft + 140;
        for (std::size_t k = 0; k < names.size(); ++k) {
            s << "<rect x='" << x << "' y='8' width='10' height='10' fill='" << kColours[k % 11] << "'/><text x='" << x + 13
              << "' y='17' font-size='10'>" << Escape(names[k]) << "</text>";
            // Text width is only estimated, at 6.5 units per character. "roller" advances x by 13
            // + 39 + 10 = 62.
            x += 13 + 6.5 * static_cast<double>(names[k].size()) + 10;
        }
    }
    s << "</svg>";
    return s.str();
}

// The campaign curve: for each level, the share of each bot's runs that won it in sequence.
std::string Curve(const json& bots) {
    std::ostringstream s;
    s << Frame("Campaign curve: share of runs that won every level up to this one", 1, "");
    const int plotH = kHeight - kBottom - kTop;
    const double slot = (kWidth - kLeft - 8) / static_cast<double>(kLevels);
    std::size_t k = 0;
    double legend = kLeft + 330;
    for (const auto& bot : bots) {
        // Build adds "reached" for campaigns only. Skipped bots use up neither a colour nor a
        // legend place, because k and legend advance only at the end of the body.
        if (!bot.contains("reached")) continue;
        const auto& reached = bot["reached"];
        std::ostringstream points;
        for (int l = 1; l <= kLevels; ++l) {
            // A run that reached level 5 counts for levels 1 to 5, so the line can only fall or
            // stay level. For reached values 3, 5, 2, 5 the share at level 3 is 3 / 4 = 0.75. An
            // empty list gives 0 instead of 0 / 0.
            const double share = reached.empty() ? 0
                                                 : static_cast<double>(std::count_if(reached.begin(), reached.end(),
                                                                                     [l](const json& r) { return r >= l; })) /
                                                       static_cast<double>(reached.size());
            // l starts at 1 here, so l - 0.5 is the middle of the slot, the same x as l + 0.5 in
            // the zero-based label loop.
            points << kLeft + slot * (l - 0.5) << ',' << kTop + plotH - plotH * share << ' ';
        }
        s << "<polyline fill='none' stroke-width='3' stroke='" << kColours[k] << "' points='" << points.str() << "'/>";
        s << "<rect x='" << legend << "' y='" << kHeight - 14 << "' width='10' height='10' fill='" << kColours[k]
          << "'/><text x='" << legend + 13 << "' y='" << kHeight - 5 << "' font-size='10'>" << Escape(bot["bot"].get<std::string>())
          << "</text>";
        legend += 110;
        ++k;
    }
    for (int l = 0; l < kLevels; ++l)
        s << "<text x='" << kLeft + slot * (l + 0.5) << "' y='" << kHeight - kBottom + 14
          << "' font-size='11' text-anchor='middle'>" << l + 1 << "</text>";
    s << "</svg>";
    return s.str();
}

// Spreads the sparse level array over a full column, with 0 for levels that have no entry. The key
// must be one LevelFigures writes, since [] on a const JSON object does not handle a missing key.
// The level is used as an index unchecked and relies on LevelFigures keeping it within 1 to
// kLevels.
std::vector<double> Column(const json& levels, const char* key, double scale = 1) {
    std::vector<double> values(kLevels, 0);
    for (const auto& l : levels) values[static_cast<std::size_t>(l["level"].get<int>() - 1)] = Number(l[key]) * scale;
    return values;
}

} // namespace

// An unknown id comes back unchanged, so a new function still gets a label in the chart.
std::string BalanceReport::FunctionName(const std::string& funcId) {
    static const std::map<std::string, std::string> names{
        {"202", "power bomber"}, {"301", "bomb"},      {"401", "drone"},  {"501", "roller"},
        {"601", "bomber"},       {"602", "fire ball"}, {"603", "frost"},  {"604", "poison"},
        {"605", "fire ground"},  {"607", "laser"},     {"608", "flame"}};
    const auto it = names.find(funcId);
    return it == names.end() ? funcId : it->second;
}

json BalanceReport::Build(const BotOptions& options, const std::vector<json>& runs) {
    json settings = {{"mode", options.campaign ? "campaign" : "levels"},
                     {"strategy", options.strategy},
                     {"seed", options.seed},
                     {"runs", options.runs},
                     {"videos", options.videos}};
    // Level range and upgrade budget are recorded only outside campaign mode. Html tests for
    // "budget" before printing it, so keep the key absent instead of writing a null.
    if (!options.campaign) {
        settings["levels"] = {options.firstLevel, options.lastLevel};
        settings["budget"] = options.budget;
    }
    json bots = json::array();
    // Bot names in order of first appearance, which fixes the order of sections and curve colours
    // in the output.
    std::vector<std::string> order;
    for (const json& run : runs)
        if (std::find(order.begin(), order.end(), run["bot"].get<std::string>()) == order.end())
            order.push_back(run["bot"].get<std::string>());
    for (const std::string& name : order) {
        std::vector<const json*> plays;
        json reached = json::array();
        for (const json& run : runs) {
            if (run["bot"] != name) continue;
            // Stores pointers into runs instead of copying the plays. They stay valid because runs
            // is const and outlives this loop.
            for (const json& p : run["plays"]) plays.push_back(&p);
            // A run without "reached" is left out of the list, so it affects neither the mean nor
            // the curve's shares.
            if (run.contains("reached")) reached.push_back(run["reached"]);
        }
        json bot = {{"bot", name}, {"levels", LevelFigures(plays)}};
        if (options.campaign) {
            double sum = 0;
            for (const auto& r : reached) sum += Number(r);
            bot["reached"] = reached;
            bot["meanReached"] = reached.empty() ? 0.0 : sum / static_cast<double>(reached.size());
        }
        bots.push_back(std::move(bot));
    }
    int errors = 0;
    for (const json& run : runs) errors += run.contains("error") ? 1 : 0;
    // The raw runs go into the report too, so balance.json holds the data behind every average.
    return {{"settings", settings}, {"bots", bots}, {"errors", errors}, {"runs", runs}};
}

std::string BalanceReport::Summary(const json& report) {
    std::ostringstream s;
    for (const auto& bot : report["bots"]) {
        s << bot["bot"].get<std::string>() << ": win rate by level";
        // Only levels with plays appear here. One win in two plays of level 2 prints as 2:0.50.
        for (const auto& l : bot["levels"]) s << "  " << l["level"] << ":" << Fixed(Number(l["winRate"]), 2);
        if (bot.contains("reached")) s << "\n  levels reached in sequence: " << bot["reached"].dump();
        s << "\n";
    }
    if (report["errors"] != 0) s << report["errors"] << " run(s) could not be played to the end (see below)\n";
    return s.str();
}

std::string BalanceReport::Html(const json& report) {
    std::ostringstream s;
    const json& settings = report["settings"];
    s << "<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'><title>Gear Chariot balance report</title>"
         "<style>body{font-family:sans-serif;margin:24px;color:#222}table{border-collapse:collapse;margin:8px 0 16px}"
         "td,th{border:1px solid #ccc;padding:3px 8px;text-align:right;font-size:13px}th{background:#f4f4f4}"
         "svg{display:block;margin:8px 0}</style></head><body>\n";
    s << "<h1>Gear Chariot balance report</h1>\n<p>Mode " << Escape(settings["mode"].get<std::string>()) << ", strategy "
      << Escape(settings["strategy"].get<std::string>()) << ", seed " << settings["seed"] << ", " << settings["runs"]
      << " run(s) per " << (settings["mode"] == "campaign" ? "bot" : "level");
    if (settings.contains("budget")) s << ", upgrade budget " << settings["budget"] << " coins";
    s << ", videos " << (settings["videos"] == true ? "watched" : "declined") << ". Runs that could not be played to the end: "
      << report["errors"] << ".</p>\n";
    // Curve and the table need the "reached" and "meanReached" keys, which Build writes in this
    // mode only.
    if (settings["mode"] == "campaign") {
        s << "<h2>Campaign</h2>\n" << Curve(report["bots"]) << "\n<table><tr><th>bot</th><th>levels reached per run</th><th>mean</th></tr>";
        for (const auto& bot : report["bots"])
            s << "<tr><td>" << Escape(bot["bot"].get<std::string>()) << "</td><td>" << Escape(bot["reached"].dump())
              << "</td><td>" << Fixed(Number(bot["meanReached"]), 2) << "</td></tr>";
        s << "</table>\n";
    }
    for (const auto& bot : report["bots"]) {
        const json& levels = bot["levels"];
        s << "<h2>Bot: " << Escape(bot["bot"].get<std::string>()) << "</h2>\n";
        s << "<table><tr><th>level</th><th>plays</th><th>wins</th><th>win rate</th><th>time to win (s)</th>"
             "<th>car HP left</th><th>coins</th><th>kills</th><th>damage</th></tr>";
        for (const auto& l : levels)
            s << "<tr><td>" << l["level"] << "</td><td>" << l["plays"] << "</td><td>" << l["wins"] << "</td><td>"
              << Fixed(Number(l["winRate"]), 2) << "</td><td>" << (l["timeToWin"].is_null() ? "–" : Fixed(Number(l["timeToWin"]), 1))
              << "</td><td>" << (l["hpLeft"].is_null() ? "–" : Fixed(Number(l["hpLeft"]) * 100, 0) + " %") << "</td><td>"
              << Fixed(Number(l["coins"]), 0) << "</td><td>" << Fixed(Number(l["kills"]), 1) << "</td><td>"
              << Fixed(Number(l["damage"]), 0) << "</td></tr>";
        s << "</table>\n";
        // The scale is fixed at 1 here and at 100 for car HP, so those charts can be compared
        // between bots. The other charts scale to their own tallest bar.
        s << Bars("Win rate", {Column(levels, "winRate")}, {}, "", 1) << "\n";
        s << Bars("Time to win (game seconds, wins only)", {Column(levels, "timeToWin")}, {}, "") << "\n";
        s << Bars("Car HP left at a win", {Column(levels, "hpLeft", 100)}, {}, "%", 100) << "\n";
        s << Bars("Coins earned per play", {Column(levels, "coins")}, {}, "") << "\n";
        s << Bars("Zombies killed per play", {Column(levels, "kills")}, {}, "") << "\n";
        std::vector<std::vector<double>> byFunction;
        std::vector<std::string> names;
        for (const int id : WeaponHit::kFunctions) {
            std::vector<double> values(kLevels, 0);
            for (const auto& l : levels)
                values[static_cast<std::size_t>(l["level"].get<int>() - 1)] = Number(l["damageByFunction"][std::to_string(id)]);
            // Functions with no damage on any level are dropped to keep the legend short. Values
            // and names are pushed together so their indices match. Colours follow the position
            // among the functions kept, so one function can have different colours for two bots.
            if (std::all_of(values.begin(), values.end(), [](double v) { return v <= 0; })) continue;
            byFunction.push_back(std::move(values));
            names.push_back(FunctionName(std::to_string(id)));
        }
        if (!byFunction.empty()) s << Bars("Damage by function per play", byFunction, names, "") << "\n";
    }
    s << "</body></html>\n";
    return s.str();
}

// The directory must already exist, because opening a file stream does not create it. error may be
// null and is set only on failure.
bool BalanceReport::Write(const json& report, const std::string& dir, std::string* error) {
    const auto write = [&](const std::string& name, const std::string& text) {
        const std::string path = dir + "/" + name;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        // Closing flushes the buffer, so a failed write, such as on a full disk, shows in the
        // stream state only after this. Test the stream after closing, not before.
        file.close();
        if (!file) {
            if (error) *error = "cannot write " + path;
            return false;
        }
        return true;
    };
    // The JSON goes first, and if it fails the page is not attempted. If only the page fails, the
    // new balance.json stays on disk.
    return write("balance.json", report.dump(2) + "\n") && write("balance.html", Html(report));
}
