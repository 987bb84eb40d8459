/*
 * Pins down how save records start, load, reject bad data and write themselves back as JSON. Fill
 * resets a record to its defaults and then lays the saved fields over them by name, with different
 * rules for record lists, plain arrays and dictionaries. The merge cases run through one
 * parameterised test, each with its own JSON and its own check. Refused input must return false
 * with a message naming the path to the bad value, and a last test sends a changed record through
 * text and compares the result.
 */
#include "core/save/BoxInfo.h"
#include "core/save/EquipInfo.h"
#include "core/save/GameInfo.h"
#include "core/save/PlayerInfo.h"

#include <gtest/gtest.h>
#include <functional>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// These values matter beyond a new game: any field absent from a saved file falls back to them, so
// changing a default also changes what older saves load as.
TEST(SaveInfo, FreshRecordsHoldTheirDefaults) {
    const PlayerInfo p;
    ASSERT_EQ(p.WorldInfos.size(), 1u);
    const WorldInfo& w = p.WorldInfos[0];
    EXPECT_EQ(w.Currency, (std::vector<float>{400, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w.LevelInfos.size(), 11u);
    EXPECT_EQ(w.LevelInfos[10].PartState, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(w.WeaponMaxRank, (std::map<WeaponType, int>{{WeaponType::Gear, 0}, {WeaponType::Flamethrower, -1}, {WeaponType::Gatling, -1}}));
    EXPECT_EQ(w.FightGearIDs, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(w.MagicCubeInfo.CanAllActive);
    EXPECT_EQ(w.MagicCubeInfo.CubeTime, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(p.CurrentWorldId, 1);
    EXPECT_TRUE(p.ShowNewTutorial && p.ShowWeaponTutorial && p.ShowCarTutorial);
    EXPECT_FALSE(p.ShowPowerTutorial || p.ShowEquipTutorial || p.IsAgreePrivacy);
    EXPECT_FLOAT_EQ(p.MusicScale, 0.5f);
    const GameInfo g;
    EXPECT_EQ(g.Day, -1);
    EXPECT_EQ(g.SignDay, -1);
    EXPECT_EQ(g.LastDayData, 0);
    const EquipInfo e;
    EXPECT_EQ(e.CurrentEquipIndex.at(EquipType::Clothing), -1);
    EXPECT_EQ(e.EquipItems.at(EquipType::Tactical)[0].Lv, 1);
    EXPECT_EQ(e.EquipItems.at(EquipType::Tactical)[0].Rank, 1);
    EXPECT_EQ(e.EquipItems.at(EquipType::Clothing)[0].Lv, 0);
    EXPECT_EQ(BoxInfo().WeaponType, WeaponType::Empty);
    EXPECT_EQ(TaskProgress().targetValue, "-1");
}

// One row of the merge table: the JSON goes into Fill, and check then inspects the filled record.
struct MergeCase {
    const char* name;
    const char* saved; // a stored PlayerInfo
    std::function<void(const PlayerInfo&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MergeCase. Failures then show the case name instead of a dump of the object's bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class SaveInfoMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(SaveInfoMerge, FillsAFreshRecordByFieldName) {
    PlayerInfo p;
    p.CurrentWorldId = 99; // Fill starts again from the defaults
    std::string error;
    // ASSERT leaves the test here when Fill fails, so check never sees a half-filled record, and
    // the message from Fill explains the failure.
    ASSERT_TRUE(p.Fill(json::parse(GetParam().saved), &error)) << error;
    GetParam().check(p);
}

// The first world, which most cases look at. at() throws if the list is empty, so a lost world
// fails the test instead of reading out of bounds.
const WorldInfo& W(const PlayerInfo& p) { return p.WorldInfos.at(0); }

// The last argument turns each case name into part of the test name, so names must be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveInfoMerge,
    ::testing::Values(
        MergeCase{"MissingFieldsKeepDefaults", R"({"ShowNewTutorial":false})",
                  [](const PlayerInfo& p) {
                      EXPECT_FALSE(p.ShowNewTutorial);
                      // 1 and not 99: the value set before Fill is gone, although the JSON does
                      // not mention this field.
                      EXPECT_EQ(p.CurrentWorldId, 1);
                      EXPECT_EQ(W(p).LevelInfos.size(), 11u);
                  }},
        MergeCase{"NullKeepsTheDefault", R"({"CurrentWorldId":null,"MusicScale":null})",
                  [](const PlayerInfo& p) {
                      EXPECT_EQ(p.CurrentWorldId, 1);
                      EXPECT_FLOAT_EQ(p.MusicScale, 0.5f);
                  }},
        MergeCase{"UnknownFieldsAreIgnored", R"({"NoSuchField":[1,2],"WorldInfos":[{"Gone":{"x":1},"CurrentLevel":3}]})",
                  [](const PlayerInfo& p) { EXPECT_EQ(W(p).CurrentLevel, 3); }},
        MergeCase{"ShorterRecordListKeepsTheExtraDefaults",
                  R"({"WorldInfos":[{"LevelInfos":[{"PartState":[1,1,1]},{},{},{},{"PartState":[0,-1,-1]}]}]})",
                  [](const PlayerInfo& p) {
                      // Five saved elements meet eleven default ones. They merge by index, so 0 to
                      // 4 take what was saved and 5 to 10 stay as they were.
                      ASSERT_EQ(W(p).LevelInfos.size(), 11u);
                      EXPECT_EQ(W(p).LevelInfos[0].PartState, (std::vector<int>{1, 1, 1}));
                      // An empty object still occupies its index but changes nothing there.
                      EXPECT_EQ(W(p).LevelInfos[1].PartState, (std::vector<int>{-1, -1, -1}));
                      EXPECT_EQ(W(p).LevelInfos[4].PartState, (std::vector<int>{0, -1, -1}));
                      EXPECT_EQ(W(p).LevelInfos[10].PartState, (std::vector<int>{-1, -1, -1}));
                  }},
        MergeCase{"LongerRecordListGrows", R"({"WorldInfos":[{},{"CurrentLevel":2}]})",
                  [](const PlayerInfo& p) {
                      ASSERT_EQ(p.WorldInfos.size(), 2u);
                      EXPECT_EQ(p.WorldInfos[1].CurrentLevel, 2);
                      EXPECT_EQ(p.WorldInfos[1].Currency[0], 400); // an added element starts at its defaults
                  }},
        MergeCase{"EmptyRecordListReplaces", R"({"CDKEYList":[],"taskInfo":{"currentTasks":[]}})",
                  [](const PlayerInfo& p) {
                      // An empty list leaves no elements, unlike a shorter one that has some,
                      // which keeps the defaults past its end.
                      EXPECT_TRUE(p.CDKEYList.empty());
                      EXPECT_TRUE(p.taskInfo.currentTasks.empty());
                  }},
        MergeCase{"PlainArraysTakeTheSavedLength", R"({"WorldInfos":[{"Currency":[],"FightGearIDs":[5,6]}]})",
                  [](const PlayerInfo& p) {
                      // Arrays of plain values do not merge by index: ten default currencies
                      // become none, and four gear slots become two.
                      EXPECT_TRUE(W(p).Currency.empty());
                      EXPECT_EQ(W(p).FightGearIDs, (std::vector<int>{5, 6}));
                  }},
        MergeCase{"DictionariesAreReplacedWhole", R"({"EventNum":{"a":2},"WorldInfos":[{"WeaponMaxRank":{"1":4}}]})",
                  [](const PlayerInfo& p) {
                      EXPECT_EQ(p.EventNum, (std::map<std::string, int>{{"a", 2}}));
                      // Key "1" is read as the number of the enum value. The default entries for
                      // Gear and Gatling disappear, since a dictionary is not merged key by key.
                      EXPECT_EQ(W(p).WeaponMaxRank, (std::map<WeaponType, int>{{WeaponType::Flamethrower, 4}}));
                  }},
        MergeCase{"NestedRecordsKeepTheirMissingFields",
                  R"({"WorldInfos":[{"EvolveInfo":{"Car":{"Lv":7}},"StudyInfo":{"ItemLevels":{"1001":3}}}]})",
                  [](const PlayerInfo& p) {
                      EXPECT_EQ(W(p).EvolveInfo.Car.Lv, 7);
                      // Only Lv was saved, so the record inside the record is merged field by
                      // field and Rank keeps its default.
                      EXPECT_EQ(W(p).EvolveInfo.Car.Rank, 0);
                      EXPECT_EQ(W(p).StudyInfo.ItemLevels, (std::map<int, int>{{1001, 3}}));
                  }},
        MergeCase{"ElementsOfAGrownListAreDefaultedFirst", R"({"taskInfo":{"currentTasks":[{"id":4,"progress":"12"}]}})",
                  [](const PlayerInfo& p) {
                      ASSERT_EQ(p.taskInfo.currentTasks.size(), 1u);
                      EXPECT_EQ(p.taskInfo.currentTasks[0].progress, "12");
                      // The saved task has no targetValue; the element gets its own defaults
                      // before the saved fields are laid over it.
                      EXPECT_EQ(p.taskInfo.currentTasks[0].targetValue, "-1");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Key "2" stands for Clothing. The default Tactical entry must vanish, and the new Clothing
// element has Lv 3 from the JSON and Rank 0 from its defaults.
TEST(SaveInfo, DictionaryOfRecordListsIsReplacedWithDefaultedElements) {
    EquipInfo e;
    ASSERT_TRUE(e.Fill(json::parse(R"({"EquipItems":{"2":[{"Lv":3}]}})")));
    // Checked before the lookups below, because operator[] on a map adds a missing key and would
    // change the size.
    ASSERT_EQ(e.EquipItems.size(), 1u);
    ASSERT_EQ(e.EquipItems[EquipType::Clothing].size(), 1u);
    EXPECT_EQ(e.EquipItems[EquipType::Clothing][0].Lv, 3);
    EXPECT_EQ(e.EquipItems[EquipType::Clothing][0].Rank, 0);
}

// The numbers probe the limits of the field types: 4294967296 is 2^32 and too big for a 32-bit
// field, 18446744073709551615 is 2^64-1 and beyond a signed 64-bit one, and 1e300 does not fit a
// float. None may be wrapped or rounded into place.
TEST(SaveInfo, DataOfTheWrongShapeIsRefusedWithItsPath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([1,2])", "the record is not a record"},
        {R"({"CurrentWorldId":"1"})", "CurrentWorldId: expected a whole number"},
        {R"({"CurrentWorldId":1.5})", "CurrentWorldId: expected a whole number"},
        {R"({"CurrentWorldId":4294967296})", "CurrentWorldId: expected a whole number"},
        {R"({"OfflineTime":18446744073709551615})", "OfflineTime: expected a whole number"},
        {R"({"MusicScale":1e300})", "MusicScale: expected a number"},
        {R"({"HasMusic":1})", "HasMusic: expected true or false"},
        {R"({"WorldInfos":[{"LevelInfos":[3]}]})", "WorldInfos[0].LevelInfos[0] is not a record"},
        {R"({"WorldInfos":{"a":1}})", "WorldInfos: expected a list of records"},
        {R"({"WorldInfos":[{"StudyInfo":{"ItemLevels":{"x1":3}}}]})", "WorldInfos[0].StudyInfo.ItemLevels[\"x1\"]: expected a valid key"},
        {R"({"EventNum":{"a":"b"}})", "EventNum[\"a\"]: expected a whole number"},
        {R"({"WorldInfos":[{"Currency":[1,"2"]}]})", "WorldInfos[0].Currency[1]: expected a number"},
    };
    for (const auto& [saved, expected] : cases) {
        PlayerInfo p;
        std::string error;
        EXPECT_FALSE(p.Fill(json::parse(saved), &error)) << saved;
        // Looks for the expected text anywhere in the message, so wording around the path may
        // change without breaking the cases.
        EXPECT_NE(error.find(expected), std::string::npos) << saved << " -> " << error;
    }
}

TEST(SaveInfo, WritingAndReadingGiveTheSameRecord) {
    PlayerInfo p;
    WorldInfo& w = p.WorldInfos[0];
    w.Currency = {1234.5f, 0.1f};
    w.LevelInfos[2].PartState = {1, 0, -1};
    // JSON object keys are strings, so the negative key must survive being written as text and
    // parsed back to an integer.
    w.StudyInfo.ItemLevels = {{1001, 2}, {-5, 1}};
    w.WeaponMaxRank[WeaponType::Gatling] = 2;
    p.EventNum["关卡"] = 3;
    p.OfflineTime = -8584975396854775808LL;
    p.CDKEYList.push_back(CDKEYConfig());
    p.CDKEYList[0].Key = "GEAR";
    p.taskInfo.currentTasks.resize(2);
    p.taskInfo.currentTasks[1].id = 7;
    p.taskInfo.SetGotReward(7);
    const json saved = p.ToJson();
    PlayerInfo back;
    // Going through dump and parse tests the actual text form, including float digits and the
    // non-ASCII key, not just the JSON tree in memory.
    ASSERT_TRUE(back.Fill(json::parse(saved.dump())));
    // Comparing whole trees also covers each written field that this test never touched.
    EXPECT_EQ(back.ToJson(), saved);
    EXPECT_TRUE(back.taskInfo.HasGotReward(7));
    EXPECT_FALSE(back.taskInfo.HasGotReward(8));
}

} // namespace
