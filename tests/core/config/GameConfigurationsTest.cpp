// Decoding and encoding the configuration document, the row structs and their lookups.
#include "WireWriter.h"
#include "core/config/GameConfigurations.h"
#include "platform/ProtoCodec.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// One item row and one research row, with the arrays written packed or one tag per element,
// plus unknown tags at both levels.
std::string SmallDocument(bool packed) {
    WireWriter item;
    item.Varint(1, 1001).Bytes(2, "战车").Varint(4, 1);
    if (packed) {
        item.PackedVarints(5, {9, 19, 29}).PackedFloats(6, {500.f, 1500.5f});
    } else {
        item.Varint(5, 9).Varint(5, 19).Varint(5, 29).Float(6, 500.f).Float(6, 1500.5f);
    }
    // Tag 40 belongs to no item field. The reader has to use the length in front of the text to
    // jump over it.
    item.Bytes(40, "unknown field in a row");
    WireWriter study;
    study.Varint(1, 7).Varint(2, 201);
    if (packed) {
        // In protobuf a negative int32 is sign-extended and takes ten bytes as a varint, so -1
        // covers the longest form.
        study.PackedVarints(5, {-1}).PackedFloats(7, {0.01f, 0.02f});
    } else {
        study.Varint(5, -1).Float(7, 0.01f).Float(7, 0.02f);
    }
    WireWriter doc;
    // The unknown tag 77 stands between the two rows: if the reader skipped too little or too much
    // of it, the research row behind it would be lost.
    doc.Message(13, item).Varint(77, 12345).Message(16, study);
    return doc.str();
}

TEST(GameConfigurationsTest, PackedAndUnpackedArraysDecodeAlikeAndUnknownTagsAreSkipped) {
    for (bool packed : {true, false}) {
        SCOPED_TRACE(packed ? "packed" : "unpacked");
        GameConfigurations doc;
        std::string error;
        ASSERT_TRUE(GameConfigurations::Decode(SmallDocument(packed), doc, error)) << error;
        ASSERT_EQ(doc.m_ItemData.size(), 1u);
        const ItemData& item = doc.m_ItemData[0];
        EXPECT_EQ(item.ID, 1001);
        EXPECT_EQ(item.Name, "战车");
        EXPECT_EQ(item.CanADUP, 1);
        EXPECT_EQ(item.MaxLv.ToVector(), (std::vector<int>{9, 19, 29}));
        EXPECT_EQ(item.Consume.ToVector(), (std::vector<float>{500.f, 1500.5f}));
        EXPECT_EQ(item.Info, ""); // absent text reads as empty
        ASSERT_EQ(doc.m_StudyItemData.size(), 1u);
        EXPECT_EQ(doc.m_StudyItemData[0].ConditionID.ToVector(), std::vector<int>{-1});
        EXPECT_EQ(doc.m_StudyItemData[0].AttributeValue.ToVector(), (std::vector<float>{0.01f, 0.02f}));
        EXPECT_TRUE(doc.m_StudyItemData[0].Consume.empty()); // absent array reads as empty
        EXPECT_TRUE(doc.m_LevelData.empty());
    }
}

TEST(GameConfigurationsTest, FloatsKeepTheirBits) {
    // 0x15ae43fd (7.038531e-26) is the one positive float whose shortest text, read as a double
    // and then narrowed, gives another float; then a negative zero, the smallest subnormal, the
    // largest float and 0.1.
    for (std::uint32_t bits : {0x15ae43fdu, 0x95ae43fdu, 0x80000000u, 0x00000001u, 0x7f7fffffu, 0x3dcccccdu}) {
        SCOPED_TRACE(bits);
        float value;
        std::memcpy(&value, &bits, 4);
        WireWriter area;
        // The value is written both as a single field and inside a packed array, so both ways of
        // reading a float are covered.
        area.Float(4, value).PackedFloats(8, {value, 1.f});
        GameConfigurations doc;
        std::string error;
        ASSERT_TRUE(GameConfigurations::Decode(WireWriter().Message(1, area).str(), doc, error)) << error;
        ASSERT_EQ(doc.m_AreaConfigData.size(), 1u);
        std::uint32_t hp, first;
        const float firstValue = doc.m_AreaConfigData[0].CreatTime[0];
        std::memcpy(&hp, &doc.m_AreaConfigData[0].HP, 4);
        std::memcpy(&first, &firstValue, 4);
        // Compared as integers because 0 and -0 are equal as floats, so a lost sign would go
        // unseen.
        EXPECT_EQ(hp, bits);
        EXPECT_EQ(first, bits);
    }
}

TEST(GameConfigurationsTest, EncodeThenDecodeGivesTheSameRowsAndBytes) {
    GameConfigurations doc;
    std::string error;
    ASSERT_TRUE(GameConfigurations::Decode(SmallDocument(false), doc, error)) << error;
    doc.m_LevelData.push_back({});
    doc.m_LevelData[0].ID = 1;
    doc.m_LevelData[0].Name = "初次出击";
    doc.m_LevelData[0].Reward1 = {100.f, 0.25f};
    doc.m_AreaConfigData.push_back({});
    doc.m_AreaConfigData[0].Attribute_3 = {-2.5f, 1e6f};
    doc.m_AreaConfigData[0].Num_3 = -4;
    std::string bytes;
    ASSERT_TRUE(doc.Encode(bytes, error)) << error;
    GameConfigurations again;
    ASSERT_TRUE(GameConfigurations::Decode(bytes, again, error)) << error;
    EXPECT_EQ(again.ToJson(), doc.ToJson());
    std::string bytesAgain;
    ASSERT_TRUE(again.Encode(bytesAgain, error));
    // The two encodings are compared with each other, not with the input, whose unknown tags and
    // unpacked arrays Encode need not reproduce.
    EXPECT_EQ(bytesAgain, bytes);
}

TEST(GameConfigurationsTest, DamagedInputIsRefusedWithoutCrashing) {
    const std::string good = SmallDocument(true);
    GameConfigurations doc;
    std::string error;
    // Every cut inside the document's last row field either fails or decodes fewer rows;
    // none may crash or leave a half-filled document behind on failure.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        // doc is reused for all cuts on purpose: a cut after the first complete row can decode and
        // fill it, and a later cut that fails must leave those rows gone.
        if (!GameConfigurations::Decode(good.substr(0, cut), doc, error)) {
            EXPECT_TRUE(doc.m_ItemData.empty() && doc.m_StudyItemData.empty());
            EXPECT_NE(error.find("damaged or truncated"), std::string::npos);
        }
    }
    // Random bytes, with a fixed seed so a failure can be replayed.
    gc::Random::Seed(7);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(static_cast<std::size_t>(gc::Random::Range(0, 200)), '\0');
        for (char& b : bytes) b = static_cast<char>(gc::Random::Range(0, 256));
        // The result is ignored, since random bytes may happen to form a valid document. What
        // counts is that the call returns.
        GameConfigurations::Decode(bytes, doc, error);
    }
    // A length that runs past the end is refused; a table tag with the wrong wire type is an
    // unknown field and skipped.
    EXPECT_FALSE(GameConfigurations::Decode(std::string("\x6a\xff\x01\x08", 4), doc, error));
    EXPECT_TRUE(GameConfigurations::Decode(WireWriter().Varint(13, 5).str(), doc, error));
    EXPECT_TRUE(doc.m_ItemData.empty());
}

TEST(GameConfigurationsTest, TheSchemaMatchesTheRowStructs) {
    // Walks the codec's schema and the row structs side by side, so a table or field added to one
    // must be added to the other at the same position.
    const auto root = gc::ProtoCodec::Fields(GameConfigurations::MessageType);
    std::size_t tables = 0;
    GameConfigurations::VisitTables([&](auto table) {
        using Row = typename decltype(table)::RowType;
        ASSERT_LT(tables, root.size());
        const auto& slot = root[tables++];
        EXPECT_EQ(slot.Name, table.Field);
        // tables was already raised when the slot was taken, so the first slot is compared with
        // number 1, the second with 2.
        EXPECT_EQ(slot.Number, static_cast<int>(tables));
        EXPECT_TRUE(slot.Repeated);
        const auto fields = gc::ProtoCodec::Fields(slot.MessageType);
        ASSERT_EQ(fields.size(), Row::Fields().size()) << table.Name;
        // A field's number is its place in the struct's list plus 1. Reordering the list would
        // therefore change what the numbers in already encoded documents mean.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto& field = Row::Fields()[i];
            SCOPED_TRACE(std::string(table.Name) + "." + field.Name);
            EXPECT_EQ(fields[i].Name, field.Name);
            EXPECT_EQ(fields[i].Number, static_cast<int>(i) + 1);
            // Ptr is a variant of member pointers. Visiting it recovers the member's type, from
            // which the expected schema type follows: ConfigArray<int> gives a repeated int32, and
            // whatever matches none of the tests counts as a repeated float.
            const auto [type, repeated] = std::visit(
                [](auto member) -> std::pair<std::string, bool> {
                    using T = std::remove_cvref_t<decltype(Row{}.*member)>;
                    if constexpr (std::is_same_v<T, int>) return {"int32", false};
                    if constexpr (std::is_same_v<T, float>) return {"float", false};
                    if constexpr (std::is_same_v<T, bool>) return {"bool", false};
                    if constexpr (std::is_same_v<T, std::string>) return {"string", false};
                    if constexpr (std::is_same_v<T, ConfigArray<int>>) return {"int32", true};
                    return {"float", true};
                },
                field.Ptr);
            EXPECT_EQ(fields[i].Type, type);
            EXPECT_EQ(fields[i].Repeated, repeated);
        }
    });
    EXPECT_EQ(tables, 19u);
    // The loop sees only tables that have a struct; this second count catches a schema table that
    // has none.
    EXPECT_EQ(root.size(), 19u);
}

TEST(GameConfigurationsTest, LookupsTakeTheFirstMatchOrGiveNothing) {
    GameConfigurations doc;
    doc.m_ItemData = {{}, {}, {}};
    doc.m_ItemData[0].ID = 1002;
    doc.m_ItemData[1].ID = 1001;
    doc.m_ItemData[2].ID = 1001;
    doc.m_InitGearData = {{}, {}, {}};
    doc.m_InitGearData[0].ConfigID = 2;
    doc.m_InitGearData[1].ConfigID = 1;
    doc.m_InitGearData[2].ConfigID = 2;
    doc.m_LevelData = {{}, {}};
    // Rows 1 and 2 both carry 1001 and the table is not sorted by ID; the earlier row wins.
    EXPECT_EQ(doc.GetItemData(1001), &doc.m_ItemData[1]);
    EXPECT_EQ(doc.GetItemData(2001), nullptr);
    // Matches come back in table order as pointers into the table itself, so they hold only as
    // long as its rows are not moved or erased.
    EXPECT_EQ(doc.GetInitGearDatas(2), (std::vector<const InitGearData*>{&doc.m_InitGearData[0], &doc.m_InitGearData[2]}));
    EXPECT_TRUE(doc.GetInitGearDatas(9).empty());
    // Levels are found by position, not by ID: no ID was set on these rows, yet 1 gives the second
    // row. Positions outside the table, on either side, give null.
    EXPECT_EQ(doc.GetLevelData(1), &doc.m_LevelData[1]);
    EXPECT_EQ(doc.GetLevelData(2), nullptr);
    EXPECT_EQ(doc.GetLevelData(-1), nullptr);
}

TEST(GameConfigurationsTest, CloneCopiesFieldsAndSharesArrays) {
    AreaConfigData row;
    row.MapID = 3;
    row.BuildName = "House_1";
    row.Skin_2 = {3001, 3002};
    const AreaConfigData copy = row.Clone();
    EXPECT_EQ(copy.MapID, 3);
    EXPECT_EQ(copy.BuildName, "House_1");
    // Equal data pointers mean that both rows use the same storage, so changing a copy's array
    // calls for assigning a new one rather than writing through the old.
    EXPECT_EQ(copy.Skin_2.data(), row.Skin_2.data());
    // Columns found by name, as the area groups are.
    EXPECT_EQ(*FindField<ConfigArray<int>>(copy, "Skin_2"), row.Skin_2);
    // The type asked for has to match the column: Skin_2 exists but is an array, so asking for an
    // int gives null, just as an unknown name does.
    EXPECT_EQ(FindField<int>(copy, "Skin_2"), nullptr);
    EXPECT_EQ(FindField<int>(copy, "Num_9"), nullptr);
    // Reading past the end of an array gives 0.
    EXPECT_EQ(copy.Skin_2[5], 0);
}

} // namespace
