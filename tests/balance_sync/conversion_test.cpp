/*
 * Checks the conversion of sheet rows into cells, cat stats, difficulty modes and levels, without
 * any network. Single cells are lenient and fall back to zero, while a table that lacks a needed
 * row or cell throws. Most tables go through `EqualizeData` first.
 */
#include "balance/import/converter_sheet_data.h"
#include "balance/import/google_sheet_remote_config.h"
#include "balance/import/sheet_cells.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

SheetRows Padded(SheetRows rows) { return GoogleSheetRemoteConfig::EqualizeData(std::move(rows)); }

TEST(SheetCells, ReadAsZeroUnlessTheWholeCellIsANumber) {
    const struct {
        SheetCell cell;
        int whole;
        float decimal;
    } cases[]{{" 12 ", 12, 12},
              {"+3", 3, 3},
              {"-4", -4, -4},
              {"1.5", 0, 1.5F},
              {"2e2", 0, 200},
              {"1,5", 0, 0},
              {"1,000", 0, 0},
              {"7 hp", 0, 0},
              {"+-1", 0, 0},
              {"inf", 0, 0},
              {"", 0, 0},
              {{}, 0, 0},
              {"9999999999", 0, 9999999999.0F}};
    for (const auto& [cell, whole, decimal] : cases) {
        SCOPED_TRACE(cell.value_or("absent"));
        EXPECT_EQ(ConverterSheetData::GetIntFromRow({cell}, 0), whole);
        EXPECT_EQ(ConverterSheetData::GetFloatFromRow({cell}, 0), decimal);
    }
    // An index past the end of the row reads as 0 as well.
    EXPECT_EQ(ConverterSheetData::GetIntFromRow({"1"}, 1), 0);

    EXPECT_EQ(SheetCells::ParseMinMax(" 1.5 - 2 "), Vec2(1.5F, 2));
    // Anything but exactly two numbers around one dash gives (0, 0).
    for (const char* text : {"2", "1-2-3", "1--2", "1-x"})
        EXPECT_EQ(SheetCells::ParseMinMax(text), Vec2{0}) << text;
}

// The first row and everything before Zeus is ignored, so 99 and 98 never show up. "note" is no
// kind, so its row still belongs to Zeus: damage 2 is added, while its blank interval adds
// nothing. After None the 97s are dropped, until Zeus is named again and gains 3 and 0.25. The
// multiplier stays at the 3 of its first row, not 50.
TEST(CatSheet, RowsCountForTheKindNamedLast) {
    const auto cats = ConverterSheetData::ConvertCatStats(Padded({{"Archer", "99"},
                                                                  {},
                                                                  {"", "98"},
                                                                  {"Zeus", "1", "0.5", "5", "3", "8-9"},
                                                                  {"note", "2", "", "6"},
                                                                  {"None", "", "", "", "", ""},
                                                                  {"", "97", "97", "97"},
                                                                  {"Zeus", "3", "0.25", "7", "50"}}));
    ASSERT_EQ(cats.size(), 2U);
    const auto& [kind, zeus] = cats[0];
    EXPECT_EQ(kind, ItemType::Zeus);
    EXPECT_EQ(zeus.ultDmgMult, 3);
    EXPECT_EQ(zeus.ultCoolDwn, Vec2(8, 9));
    EXPECT_THAT(zeus.Damage, ElementsAre(1, 2, 3));
    EXPECT_THAT(zeus.AttackSpeed, ElementsAre(0.5F, 0.25F));
    EXPECT_EQ(cats[1].first, ItemType::None);
    EXPECT_THAT(cats[1].second.Damage, IsEmpty());
}

TEST(Sheets, AMissingRowOrCellIsAnError) {
    EXPECT_ANY_THROW(ConverterSheetData::ConvertDifficultyModes(Padded({{}, {"", "Easy"}, {}, {}, {}})));
    EXPECT_ANY_THROW(
        ConverterSheetData::ConvertDifficultyModes(Padded({{}, {"", "Easy"}, {}, {}, {}, {"Range"}})));
    // The row ends after five cells, so the sixth, which holds the cooldown, is missing.
    EXPECT_ANY_THROW(ConverterSheetData::ConvertCatStats(Padded({{}, {}, {"Axe", "1", "1", "1", "1"}})));

    SheetRows level = Padded({{"Level Properties"},
                              {},
                              {},
                              {"Wave", "1"},
                              {"Part"},
                              {"Enemy Types"},
                              {"Bat", "1"},
                              {},
                              {},
                              {"Wave Properties"},
                              {},
                              {},
                              {},
                              {}});
    EXPECT_TRUE(ConverterSheetData::ConvertToLevelInfo(level));
    // Four rows are needed below "Wave Properties"; this drops the last of them.
    EXPECT_ANY_THROW(ConverterSheetData::ConvertToLevelInfo({level.begin(), level.end() - 1}));
    // Makes the name in the Bat row absent, which differs from an empty string.
    level[6][0].reset();
    EXPECT_ANY_THROW(ConverterSheetData::ConvertToLevelInfo(level));
}

}  // namespace
