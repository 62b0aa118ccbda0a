#include "PageTableLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cardpress;

using cardpress::distributeColumnWidths;
using cardpress::minimumTableWidth;
using cardpress::TableSpacing;
using cardpress::TextExtent;

namespace {

const TableSpacing spacing{2, 0};
// Three columns: a long text that can wrap, a single long word, a short text.
const std::vector<TextExtent> columns{{40, 300}, {120, 120}, {10, 30}};

TEST(DistributeColumnWidths, GivesEveryColumnItsWholeTextWhenThatFits) {
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 1000), (std::vector<qreal>{300, 120, 30}));
}

TEST(DistributeColumnWidths, SharesTheRoomBeyondTheWidestWordsByWhatEachCouldUse) {
    // 8 for the spacing, 170 for the widest words, 100 of the 280 more the text could use.
    const std::vector<qreal> widths = distributeColumnWidths(columns, spacing, 278);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_DOUBLE_EQ(widths[0], 40 + 260 * 100.0 / 280);
    EXPECT_DOUBLE_EQ(widths[1], 120);
    EXPECT_DOUBLE_EQ(widths[2], 10 + 20 * 100.0 / 280);
}

TEST(DistributeColumnWidths, GivesTheWidestWordsWhenOnlyTheyFit) {
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 178), (std::vector<qreal>{40, 120, 10}));
}

TEST(DistributeColumnWidths, NarrowsTheWidestColumnsWhenNotEvenTheWidestWordsFit) {
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 8 + 100), (std::vector<qreal>{40, 50, 10}));
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 8 + 85),
              (std::vector<qreal>{37.5, 37.5, 10}));
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 0), (std::vector<qreal>{0, 0, 0}));
}

TEST(MinimumTableWidth, IsTheWidestWordsAndTheSpacing) {
    EXPECT_DOUBLE_EQ(minimumTableWidth(columns, spacing), 170 + 8);
    EXPECT_DOUBLE_EQ(minimumTableWidth({}, spacing), 2);
}

} // namespace
