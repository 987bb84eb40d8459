// The text-table reader: which lines become rows, how cells and arrays are read.
#include "core/config/DataTable.h"
#include "core/config/GameConfigurationsHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(DataTableTest, CommentAndBlankLinesGiveNoRows) {
    const DataTable table("// ID\tName\n"
                          "1\t战车\r\n"
                          "\n"
                          "   \n"
                          "\t\t\n"
                          "// a note\n"
                          "  // an indented note\n"
                          "2\t炸弹\n"
                          "\t3\t空第一格\n");
    EXPECT_EQ(table.Header, (std::vector<std::string>{"ID", "Name"}));
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(table.Rows[0].Line, 2);
    EXPECT_EQ(table.Rows[0].Cells, (std::vector<std::string>{"1", "战车"}));
    EXPECT_EQ(table.Rows[1].Line, 8);
    // A row whose first cell is empty keeps its columns in place.
    EXPECT_EQ(table.Rows[2].Cells, (std::vector<std::string>{"", "3", "空第一格"}));
}

TEST(DataTableTest, PullsReadCellsInOrderAsTheFieldTypes) {
    DataRow row(" 1001 \t战车\t提高生命\t1\t9, 19 ,29\t500,1500.5\t\textra", 4);
    const ItemData item = GameConfigurationsHelper::GetItemData(row);
    EXPECT_EQ(item.ID, 1001);
    EXPECT_EQ(item.Name, "战车");
    EXPECT_EQ(item.Info, "提高生命");
    EXPECT_EQ(item.CanADUP, 1);
    EXPECT_EQ(item.MaxLv.ToVector(), (std::vector<int>{9, 19, 29}));
    EXPECT_EQ(item.Consume.ToVector(), (std::vector<float>{500.f, 1500.5f}));
    EXPECT_EQ(row.m_iPullIndex, 6);
    EXPECT_TRUE(row.Errors.empty());

    // Missing and empty cells read as defaults.
    DataRow shortRow("7");
    const InitGearData gear = GameConfigurationsHelper::GetInitGearData(shortRow);
    EXPECT_EQ(gear.ConfigID, 7);
    EXPECT_EQ(gear.CreatID, 0);
    EXPECT_FALSE(gear.CanMove);
    EXPECT_TRUE(shortRow.Errors.empty());
}

TEST(DataTableTest, UnreadableCellsAreNotedWithTheirColumn) {
    struct Case {
        const char* line;
        int column;
    };
    const Case cases[] = {
        {"x1\t名", 1},          // not a number
        {"1\t名\t\t2.5", 4},    // a fraction in a whole-number cell
        {"1\t名\t\t1\t9,,19", 5}, // an empty list element
        {"1\t名\t\t1\t9\tnan", 6}, // not a finite number
        {"1\t名\t\t1\t9\t1e99", 6}, // out of float range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        DataRow row(c.line);
        const ItemData item = GameConfigurationsHelper::GetItemData(row);
        ASSERT_EQ(row.Errors.size(), 1u);
        EXPECT_EQ(row.Errors[0].Column, c.column);
        EXPECT_EQ(item.ID == 0, c.column == 1);
    }
    DataRow flags("1\t2\t3\tyes\tTRUE");
    const InitGearData gear = GameConfigurationsHelper::GetInitGearData(flags);
    ASSERT_EQ(flags.Errors.size(), 1u);
    EXPECT_EQ(flags.Errors[0].Column, 4);
    EXPECT_TRUE(gear.CanMove);
}

} // namespace
