#include "PageTableLayout.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>

#include <vector>

using namespace cardpress;

namespace {

using Bands = std::vector<std::vector<std::size_t>>;

const TableSpacing spacing{0, 0, 2};
// Three columns {widest word, longest value, everything on one line}: a long text that can
// wrap, a single long word, a short text.
const std::vector<ColumnExtent> columns{{40, 200, 300}, {120, 120, 120}, {10, 20, 30}};

TEST(DistributeColumnWidths, GivesEveryColumnItsWholeTextWhenThatFits) {
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 1000), (std::vector<qreal>{300, 120, 30}));
}

TEST(DistributeColumnWidths, SharesTheRoomBeyondThePreferredWidthsByWhatEachCouldUse) {
    // 8 for the spacing, 340 for the preferred widths, 50 of the 110 more the text could use.
    const std::vector<qreal> widths = distributeColumnWidths(columns, spacing, 8 + 340 + 50);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_DOUBLE_EQ(widths[0], 200 + 100 * 50.0 / 110);
    EXPECT_DOUBLE_EQ(widths[1], 120);
    EXPECT_DOUBLE_EQ(widths[2], 20 + 10 * 50.0 / 110);
}

TEST(DistributeColumnWidths, SharesTheRoomBeyondTheWidestWordsByWhatEachPrefers) {
    // 170 for the widest words, 85 of the 170 more the columns prefer.
    const std::vector<qreal> widths = distributeColumnWidths(columns, spacing, 8 + 170 + 85);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_DOUBLE_EQ(widths[0], 40 + 160 * 0.5);
    EXPECT_DOUBLE_EQ(widths[1], 120);
    EXPECT_DOUBLE_EQ(widths[2], 10 + 10 * 0.5);
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 178), (std::vector<qreal>{40, 120, 10}));
}

TEST(DistributeColumnWidths, NarrowsTheWidestColumnsWhenNotEvenTheWidestWordsFit) {
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 8 + 100), (std::vector<qreal>{40, 50, 10}));
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 8 + 85),
              (std::vector<qreal>{37.5, 37.5, 10}));
    EXPECT_EQ(distributeColumnWidths(columns, spacing, 0), (std::vector<qreal>{0, 0, 0}));
}

TEST(TableWidth, IsTheColumnsAtTheWidthAskedAndTheSpacing) {
    EXPECT_DOUBLE_EQ(tableWidth(columns, &ColumnExtent::minimum, spacing), 170 + 8);
    EXPECT_DOUBLE_EQ(tableWidth(columns, &ColumnExtent::preferred, spacing), 340 + 8);
    EXPECT_DOUBLE_EQ(tableWidth({}, &ColumnExtent::maximum, spacing), 2);
}

// Five columns preferring 100 each: the first leads every band.
const std::vector<ColumnExtent> fiveColumns(5, ColumnExtent{50, 100, 150});

struct BandCase {
    const char* what;
    qreal width;
    Bands bands;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.what;
}

class ColumnBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ColumnBands, RepeatTheFirstColumnAndTakeTheNextColumnsThatFit) {
    EXPECT_EQ(columnBands(fiveColumns, spacing, GetParam().width), GetParam().bands);
}

const BandCase bandCases[] = {
    {"all fit in one band", 2 + 5 * 102, {{0, 1, 2, 3, 4}}},
    {"two more columns beside the first in each band", 2 + 3 * 102, {{0, 1, 2}, {0, 3, 4}}},
    {"a band one short of a third column", 2 + 3 * 102 - 1, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
    {"a band narrower than two columns still holds one beside the first",
     50,
     {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
};

INSTANTIATE_TEST_SUITE_P(Widths, ColumnBands, ::testing::ValuesIn(bandCases));

TEST(ColumnBands, OfOneColumnOrNoneAreThatColumnOrNothing) {
    EXPECT_EQ(columnBands({ColumnExtent{50, 100, 150}}, spacing, 10), (Bands{{0}}));
    EXPECT_TRUE(columnBands({}, spacing, 10).empty());
}

struct PlanCase {
    const char* what;
    qreal portrait;
    qreal landscape;
    bool turned;
    qreal scale;
    Bands bands;
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.what;
}

class PlanTable : public ::testing::TestWithParam<PlanCase> {};

// The five columns need 262 for their words, 512 for their values; text no smaller than half.
TEST_P(PlanTable, TurnsThePaperShrinksToTheSmallestTextThenPrintsBands) {
    const TablePlan plan =
        planTable(fiveColumns, spacing, GetParam().portrait, GetParam().landscape, 0.5);
    EXPECT_EQ(plan.landscape, GetParam().turned);
    EXPECT_DOUBLE_EQ(plan.scale, GetParam().scale);
    EXPECT_EQ(plan.bands, GetParam().bands);
}

const PlanCase planCases[] = {
    {"the words fit the paper as it stands", 262, 400, false, 1, {{0, 1, 2, 3, 4}}},
    {"the values fit the turned paper at full size", 261, 600, true, 1, {{0, 1, 2, 3, 4}}},
    {"the values fit the turned paper at the smallest text",
     200,
     256,
     true,
     0.5,
     {{0, 1, 2, 3, 4}}},
    {"the values fit the turned paper shrunk", 200, 400, true, 400.0 / 512, {{0, 1, 2, 3, 4}}},
    {"bands at the smallest text", 100, 154, true, 0.5, {{0, 1, 2}, {0, 3, 4}}},
};

INSTANTIATE_TEST_SUITE_P(Papers, PlanTable, ::testing::ValuesIn(planCases));

// Column widths follow what the contacts hold: a column empty for everyone is only as wide as
// its label's widest word, the label wrapped at blanks; a long value asks for its whole length
// up to the limit; a label counts only with its words.
TEST(MeasureColumns, FollowTheValuesAndTheLabelsWords) {
    QImage device(10, 10, QImage::Format_RGB32);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(20);
    PageTextShaper shaper(font, &device);
    const auto width = [&](const char* text) {
        return shaper.measure(QString(text)).maximum;
    };
    PageTable table;
    table.rows = {
        {"Home Address 2: ", "Email(s): ", "Pager: "},
        {"", "ann@example.org; ann.lee@work.example.org", "+1 555 0100"},
        {"", "bo@example.org", "+1 555 0101 and a long note of many words that goes on and on"}};
    table.details().headerRows = 1;
    const qreal limit = width("ann@example.org; ann.lee@work.example.org") + 10;
    const std::vector<ColumnExtent> columns =
        measureColumns(table, shaper, TableSpacing{0, 1, 0}, limit);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_DOUBLE_EQ(columns[0].minimum, width("Address") + 2);
    EXPECT_DOUBLE_EQ(columns[0].preferred, columns[0].minimum);
    EXPECT_DOUBLE_EQ(columns[0].maximum, width("Home Address 2: ") + 2);
    EXPECT_DOUBLE_EQ(columns[1].minimum, width("ann.lee@work.example.org") + 2);
    EXPECT_DOUBLE_EQ(columns[1].preferred, width("ann@example.org; ann.lee@work.example.org") + 2);
    EXPECT_DOUBLE_EQ(columns[2].preferred, limit + 2);
    EXPECT_DOUBLE_EQ(columns[2].maximum,
                     width("+1 555 0101 and a long note of many words that goes on and on") + 2);
}

} // namespace
