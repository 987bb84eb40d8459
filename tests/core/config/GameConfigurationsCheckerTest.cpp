// The configuration checker: our tables pass; broken references are found and located.
#include "TempDir.h"
#include "core/config/DataRow.h"
#include "core/config/GameConfigurationsChecker.h"
#include "core/config/GameConfigurationsHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

const std::string kTables = std::string(GEARCAR_SOURCE_DIR) + "/data/tables";

// What one load produces. The checker is handed pointers to the resources and sources, so this
// object has to stay alive while the checker works. The faults here come from reading the tables;
// the checker returns its own list.
struct Loaded {
    GameConfigurations doc;
    ConfigSourceMap sources;
    ResourcesConfig resources;
    std::vector<ConfigFault> faults;
};

// Only the tables come from dir; the resource configuration is loaded without a path, so a changed
// copy of the tables is still judged against the same resources. Table faults are left to the
// caller, while a resource failure fails the running test but does not stop it.
Loaded Load(const std::string& dir) {
    Loaded l;
    GameConfigurationsHelper::LoadTables(dir, l.doc, l.sources, l.faults);
    std::string error;
    EXPECT_TRUE(ResourcesConfig::Load(l.resources, error)) << error;
    return l;
}

// A copy of our tables in a folder of temp, for a test to change.
std::filesystem::path CopyOfTables(const TempDir& temp) {
    const std::filesystem::path dir = std::filesystem::path(temp.Path()) / "tables";
    // The copy creates dir itself and, without the recursive option, takes only the files directly
    // inside the folder. The result lies under temp, so temp has to outlive its use.
    std::filesystem::copy(kTables, dir);
    return dir;
}

// Keeps comment and blank lines, so index i is line i + 1 of the file and a test can work out the
// location a fault should name. Binary mode leaves a carriage return at the end of a line
// untouched.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<ConfigFault>& faults) {
    std::string text;
    for (const auto& f : faults) text += f.ToString() + "\n";
    return text;
}

TEST(GameConfigurationsCheckerTest, OurTablesPass) {
    Loaded l = Load(kTables);
    EXPECT_TRUE(l.faults.empty()) << Joined(l.faults);
    // Reading and checking report separately: an empty list from the load says nothing yet about
    // references between rows.
    const auto faults = GameConfigurationsChecker(l.doc, &l.resources, &l.sources).Check();
    EXPECT_TRUE(faults.empty()) << Joined(faults);
    // Pins the number of levels, so adding or removing one in the tables means changing this
    // number too.
    EXPECT_EQ(l.doc.m_LevelData.size(), 11u);
}

// Each case breaks one thing in the real tables and names the fault expected, by the field it
// is reported on and a piece of its message.
TEST(GameConfigurationsCheckerTest, BrokenReferencesAreFound) {
    // Break works on a private copy of the document, so it may erase, resize or swap rows. The
    // indexes in the cases refer to rows as they stand in the tables: inserting or moving a row
    // there can make a case damage something other than what its name says.
    struct Case {
        const char* what;
        std::function<void(GameConfigurations&)> Break;
        const char* where;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"level without rows", [](auto& d) { d.m_LevelData.pop_back(); }, "m_LevelData", "every level index"},
        {"map with no areas", [](auto& d) { d.m_LevelData[3].MapID = 99; }, "m_LevelData[3].MapID", "map 99"},
        {"layout missing", [](auto& d) { d.m_LevelData[2].InitGearID = 42; }, "m_LevelData[2].InitGearID", "layout 42"},
        {"reward box", [](auto& d) { d.m_LevelData[4].Reward2 = {100.f}; }, "m_LevelData[4].Reward2", "coins,diamonds"},
        {"item missing", [](auto& d) { d.m_ItemData.erase(d.m_ItemData.begin() + 5); }, "m_ItemData", "item 2002"},
        {"upgrade rows short", [](auto& d) { d.m_UpgradeData.resize(70); }, "m_UpgradeData", "0 to 79"},
        {"level cap beyond every row",
         [](auto& d) {
             for (auto& item : d.m_ItemData) {
                 if (item.ID != 1001) continue;
                 // The changed list is built apart and assigned back as a whole, so the base
                 // document that later cases start from keeps its own caps.
                 auto caps = item.MaxLv.ToVector();
                 // With the last cap at the largest int, cap + 1 no longer fits in an int, and
                 // stepping through the levels one by one would take very long. The expected
                 // message still has to show the full range.
                 caps.back() = INT32_MAX;
                 item.MaxLv = caps;
             }
         },
         "m_UpgradeData", "0 to 2147483647"},
        {"cube rows short", [](auto& d) { d.m_MagicCubeData.pop_back(); }, "m_MagicCubeData", "cube rank"},
        {"merge target missing",
         [](auto& d) { std::erase_if(d.m_GearCreatData, [](auto& r) { return r.ID == 103; }); }, "m_GearCreatData",
         "creation 103"},
        {"unknown creation", [](auto& d) { d.m_GearCreatData[0].ID = 106; }, "m_GearCreatData[0].ID", "106"},
        {"no always-offered gear",
         [](auto& d) {
             // Every row is lowered, because a single gear that is still always offered would
             // satisfy the rule.
             for (auto& r : d.m_GearCreatData) r.HighWeight = 0.5f;
         },
         "m_GearCreatData", "always be offered"},
        {"weight too large for the draw", [](auto& d) { d.m_GearCreatData[1].NormalWeight = 3e9f; },
         "m_GearCreatData[1].NormalWeight", "0 to 1000000"},
        {"weight not a number", [](auto& d) { d.m_GearCreatData[2].HighWeight = std::nanf(""); },
         "m_GearCreatData[2].HighWeight", "0 to 1000000"},
        {"draw chance above 1", [](auto& d) { d.m_CardProbabilityData[1].Value2 = 1.5f; },
         "m_CardProbabilityData[1].Value2", "a chance from 0 to 1"},
        {"draw chance below 0", [](auto& d) { d.m_CardProbabilityData[0].Value5 = -0.1f; },
         "m_CardProbabilityData[0].Value5", "a chance from 0 to 1"},
        {"draw chance not a number", [](auto& d) { d.m_CardProbabilityData[0].Value0 = std::nanf(""); },
         "m_CardProbabilityData[0].Value0", "a chance from 0 to 1"},
        {"fight gear function", [](auto& d) { d.m_FightGearData[2].FuncID = 609; }, "m_FightGearData[2].FuncID",
         "609"},
        {"function missing",
         [](auto& d) { std::erase_if(d.m_GearFuncData, [](auto& r) { return r.FuncID == 606; }); }, "m_GearFuncData",
         "function 606"},
        {"flame never ends", [](auto& d) { d.m_GearFuncData.back().Value3 = 0; }, "m_GearFuncData[13].Value3",
         "between two hits"},
        {"prerequisite missing", [](auto& d) { d.m_StudyItemData[6].ConditionID = {2, 77}; },
         "m_StudyItemData[6].ConditionID", "prerequisite 77"},
        {"prerequisite loop", [](auto& d) { d.m_StudyItemData[0].ConditionID = {6}; },
         "m_StudyItemData[0].ConditionID", "lead back"},
        {"open area without zombies",
         [](auto& d) {
             d.m_AreaConfigData[0].Num_0 = 0;
         },
         "m_AreaConfigData[0].Num_0", "at least one"},
        {"enemy template", [](auto& d) { d.m_AreaConfigData[1].Skin_0 = {9001}; }, "m_AreaConfigData[1].Skin_0",
         "template 9"},
        {"enemy id without template", [](auto& d) { d.m_AreaConfigData[1].Skin_0 = {12}; },
         "m_AreaConfigData[1].Skin_0", "template * 1000"},
        {"enemy type missing", [](auto& d) { d.m_EnemyData[4].Type = 3; }, "m_EnemyData[4].Type", "earlier row"},
        {"attribute duplicate", [](auto& d) { d.m_AttributeTypeData[1].ID = 101; }, "m_AttributeTypeData[1].ID",
         "earlier row"},
        {"weapon names short", [](auto& d) { d.m_CarWeaponData.pop_back(); }, "m_CarWeaponData", "weapon type 3"},
        {"layout without main gear", [](auto& d) { d.m_InitGearData[1].CreatID = 101; }, "m_InitGearData[1].CreatID",
         "main gear"},
        {"layout seat", [](auto& d) { d.m_InitGearData[2].SeatID = 21; }, "m_InitGearData[2].SeatID", "1 to 20"},
        {"first layout", [](auto& d) { d.m_InitGearData[0].SeatID = 1; }, "m_InitGearData[0].SeatID", "seat 8"},
        {"not finite", [](auto& d) { d.m_UpgradeData[3].BoxValue = NAN; }, "m_UpgradeData[3].BoxValue", "finite"},
        {"task type", [](auto& d) { d.m_TaskData[0].TaskType = 9; }, "m_TaskData[0].TaskType", "task type 9"},
        {"task out of order", [](auto& d) { std::swap(d.m_TaskData[1], d.m_TaskData[2]); }, "m_TaskData[1].Id",
         "must have Id 1"},
        {"equipment grade", [](auto& d) { d.m_EquipItemData[4].Rank = 3; }, "m_EquipItemData[4].Rank", "legendary"},
        {"equipment without columns", [](auto& d) { d.m_EquipItemData[8].ID = 304; }, "m_EquipItemData[8].ID",
         "Card_304"},
        {"slot short of items", [](auto& d) { d.m_EquipItemData.pop_back(); }, "m_EquipItemData", "slot 2"},
    };
    // The tables are read once; each case copies the document, so the damage of one cannot reach
    // the next.
    const Loaded base = Load(kTables);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConfigurations doc = base.doc;
        c.Break(doc);
        // Without a source map faults are located by field, such as m_LevelData[3].MapID, which is
        // the form the cases expect. With the map the same fault would name file, line and column.
        const auto faults = GameConfigurationsChecker(doc, &base.resources, nullptr).Check();
        // One change can break several rules, so a single match is enough and neither the number
        // nor the order of the faults is tested. The location must match exactly, the message only
        // in part.
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const ConfigFault& f) {
            return f.Where == c.where && f.Message.find(c.message) != std::string::npos;
        });
        EXPECT_TRUE(found) << Joined(faults);
    }
}

// A copy of the tables with one cell changed: the fault names file, line and column.
TEST(GameConfigurationsCheckerTest, FaultsInTablesNameFileLineAndColumn) {
    namespace fs = std::filesystem;
    const TempDir temp;
    const fs::path dir = CopyOfTables(temp);
    const fs::path levels = dir / "LevelData.tsv";
    std::vector<std::string> lines = Lines(levels);
    // The fourth level row: MapID (column 6) points at a map that does not exist, and the
    // InitGearID cell (column 8) is not a number.
    int seen = 0, lineNumber = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The order of the two tests matters: a line starting with // ends the condition before
        // ++seen, so it is not counted. After the fourth row seen moves on to 5 and no later line
        // matches.
        if (lines[i].starts_with("//") || ++seen != 4) continue;
        DataRow row(lines[i]);
        // Cells counts from 0 and reported columns from 1, so Cells[5] is column 6 and Cells[7] is
        // column 8.
        row.Cells[5] = "55";
        row.Cells[7] = "abc";
        std::string text;
        // Joining this way needs a filled first cell: after an empty one text would still be
        // empty, and the tab before the second cell would be left out, shifting the columns.
        for (const auto& cell : row.Cells) text += (text.empty() ? "" : "\t") + cell;
        lines[i] = text;
        lineNumber = static_cast<int>(i) + 1;
    }
    std::ofstream out(levels, std::ios::trunc);
    for (const auto& line : lines) out << line << "\n";
    // Must come before the load, since written text can still sit in the stream's buffer.
    out.close();
    // Breaking a second table shows that one load gathers faults from several files instead of
    // stopping at the first.
    fs::remove(dir / "EffectInfo.tsv");

    Loaded l = Load(dir.string());
    const std::string at = levels.string() + ":" + std::to_string(lineNumber);
    auto has = [](const std::vector<ConfigFault>& faults, const std::string& where, const std::string& message) {
        return std::any_of(faults.begin(), faults.end(), [&](const ConfigFault& f) {
            return f.Where == where && f.Message.find(message) != std::string::npos;
        });
    };
    // The two bad cells surface at different stages. "abc" fails while the cell is read, so it is
    // in the load's list.
    EXPECT_TRUE(has(l.faults, at + ": column 8 (InitGearID)", "not a whole number")) << Joined(l.faults);
    EXPECT_TRUE(has(l.faults, (dir / "EffectInfo.tsv").string(), "missing")) << Joined(l.faults);
    // 55 is a readable whole number, so only the checker can tell that no such map exists. It
    // still runs on a document whose load had faults, and needs the source map to trace the row
    // back to its line.
    const auto faults = GameConfigurationsChecker(l.doc, &l.resources, &l.sources).Check();
    EXPECT_TRUE(has(faults, at + ": column 6 (MapID)", "map 55")) << Joined(faults);
}

// Text cells must be UTF-8, which is what the game's decoder takes; a byte-order mark at the start
// of a file is fine. Every kind of text the tables accept survives the build and the game's read.
TEST(GameConfigurationsCheckerTest, TextIsUtf8AndWhatTheTablesTakeTheGameReads) {
    namespace fs = std::filesystem;
    const TempDir temp;
    const fs::path dir = CopyOfTables(temp);
    const fs::path gears = dir / "FightGearData.tsv";
    const std::vector<std::string> lines = Lines(gears);
    // Writes the table with the Info cell (column 5) of its first row set to info.
    auto write = [&](const std::string& start, const std::string& info) {
        // Each call rewrites the whole file from the lines read at the start, so nothing of an
        // earlier info is left behind. start goes before the first line, where a byte-order mark
        // belongs.
        std::ofstream out(gears, std::ios::binary | std::ios::trunc);
        out << start;
        bool done = false;
        for (const auto& line : lines) {
            // Comment lines, and everything after the changed row, pass through as they were read.
            if (done || line.starts_with("//")) {
                out << line << "\n";
                continue;
            }
            DataRow row(line);
            row.Cells[4] = info;
            std::string text;
            for (const auto& cell : row.Cells) text += (text.empty() ? "" : "\t") + cell;
            out << text << "\n";
            done = true;
        }
    };
    int firstRow = 0;
    while (lines[static_cast<std::size_t>(firstRow)].starts_with("//")) ++firstRow;
    const std::string at = gears.string() + ":" + std::to_string(firstRow + 1) + ": column 5 (Info)";

    const std::pair<const char*, std::string> refused[] = {
        {"GBK", "\xd5\xd9\xbb\xbd"},   {"a lone continuation byte", "ab\x80"}, {"an overlong slash", "\xc0\xaf"},
        {"a surrogate", "\xed\xa0\x80"}, {"a character cut short", "\xe5\x8f"}, {"beyond U+10FFFF", "\xf4\x90\x80\x80"},
    };
    // Several of these sequences have well-formed lead and continuation bytes, so a decoder that
    // looks only at those marker bits would accept the overlong, surrogate and out-of-range ones.
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        // Valid text stands in front, so a check of the cell's first character alone would miss
        // the bad bytes.
        write("", "召唤" + bytes);
        Loaded l = Load(dir.string());
        // Exactly one fault: the bad cell must not disturb the reading of its neighbours or of
        // later rows.
        ASSERT_EQ(l.faults.size(), 1u) << Joined(l.faults);
        EXPECT_EQ(l.faults[0].Where, at);
        EXPECT_NE(l.faults[0].Message.find("not UTF-8"), std::string::npos) << l.faults[0].Message;
    }

    const std::string everything = "ASCII !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ 中文，标点。「引号」 é ü ß ё ا 😀 "
                                   "\xef\xbf\xbd \xf4\x8f\xbf\xbf e\xcc\x81 \xe2\x80\x8b";
    // The text holds no tab or line break, which would end the cell or the row. If the mark were
    // kept as text, a first line starting with // would no longer be seen as a comment.
    write("\xEF\xBB\xBF", everything);
    Loaded l = Load(dir.string());
    ASSERT_TRUE(l.faults.empty()) << Joined(l.faults);
    EXPECT_TRUE(GameConfigurationsChecker(l.doc, &l.resources, &l.sources).Check().empty());
    std::string bytes, error;
    ASSERT_TRUE(l.doc.Encode(bytes, error)) << error;
    GameConfigurations read;
    ASSERT_TRUE(GameConfigurations::Decode(bytes, read, error)) << error;
    ASSERT_FALSE(read.m_FightGearData.empty());
    // Compared byte for byte, so the text may not be normalised or trimmed anywhere along the way.
    EXPECT_EQ(read.m_FightGearData[0].Info, everything);
    // The decoded document comes from bytes, not from table files, so there is no source map to
    // pass.
    EXPECT_TRUE(GameConfigurationsChecker(read, &l.resources, nullptr).Check().empty());
}

TEST(GameConfigurationsCheckerTest, SeatNeighbours) {
    // Seats are numbered in rows of five, so neighbours differ by 1 within a row, like 7 and 8, or
    // by 5 between rows, like 8 and 13.
    EXPECT_TRUE(GameConfigurationsChecker::AreNeighbours(7, 8));
    EXPECT_TRUE(GameConfigurationsChecker::AreNeighbours(8, 13));
    EXPECT_FALSE(GameConfigurationsChecker::AreNeighbours(5, 6)); // end of one row, start of the next
    EXPECT_FALSE(GameConfigurationsChecker::AreNeighbours(7, 9));
    EXPECT_FALSE(GameConfigurationsChecker::AreNeighbours(20, 21));
}

} // namespace

// Which gear a creation id makes is data of the resource configuration: the checker ties it to
// the tables, and a damaged entry is refused with its reason.
TEST(GameConfigurationsCheckerTest, GearKindsAreCheckedAgainstTheTables) {
    // The loaded data is damaged in memory in three independent ways, and one run of the checker
    // has to report all three: a creation whose function 699 has no row, a template for function
    // 698 that has none either, and a creation row 502 that no configured id range covers.
    Loaded l = Load(kTables);
    l.resources.Gears.Creations.push_back({501, 501, GearCreation::Kind::Func, 699});
    l.resources.Gears.FuncGearTemplates[698] = "Gear/FuncGear_Creat";
    // Copying an existing row and changing only its id keeps the other columns at values the
    // checker accepts.
    l.doc.m_GearCreatData.push_back(l.doc.m_GearCreatData[0]);
    l.doc.m_GearCreatData.back().ID = 502;
    const std::string faults = Joined(GameConfigurationsChecker(l.doc, &l.resources, &l.sources).Check());
    EXPECT_NE(faults.find("makes function 699"), std::string::npos) << faults;
    EXPECT_NE(faults.find("names function 698"), std::string::npos) << faults;
    EXPECT_NE(faults.find("no gear from creation id 502"), std::string::npos) << faults;

    struct Case {
        const char* json;
        const char* message;
    };
    // The part shared by the cases ends right after the Creations key; each case supplies the
    // array, and the closing brace is added when the text is parsed.
    const std::string base = R"("FuncGearTemplates": {}, "DefaultFuncGear": "Gear/FuncGear_Creat", "Creations": )";
    // Ranges include both ends, so 101 to 105 and 105 to 106 collide on id 105. A single id is
    // written with first equal to last, while 102 to 101 runs backwards. The last case leaves
    // value out altogether.
    for (const Case c : {Case{R"([{"first": 101, "last": 105, "kind": "Level", "value": 1},
                                  {"first": 105, "last": 106, "kind": "Level", "value": 1}])", "overlaps"},
                         Case{R"([{"first": 101, "last": 101, "kind": "Boat", "value": 1}])", "kind must be"},
                         Case{R"([{"first": 102, "last": 101, "kind": "Level", "value": 1}])", "first <= last"},
                         Case{R"([{"first": 101, "last": 101, "kind": "Func"}])", "value must be"}}) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
        GearKinds kinds;
        std::string error;
        EXPECT_FALSE(GearKinds::FromJson(nlohmann::json::parse("{" + base + c.json + "}"), kinds, "GearKinds", error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
